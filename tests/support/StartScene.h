#pragma once

#include <string>
#include <string_view>

namespace orrin::test {

/// Loads the sample's start scene: the entry object, the cameras and the UI roots. Register the types first.
void LoadStartScene();

/// The JSON of a form's template. `settings` are members of its `UIFormMono`, such as `"uiType": "Window"`;
/// `components` and `children` are the elements of those lists.
std::string FormTemplate(std::string_view settings, std::string_view components = {}, std::string_view children = {});

} // namespace orrin::test
