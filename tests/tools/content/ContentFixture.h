/*
 * Writes a small source folder of settings and assets and points the builders at it, so that tests
 * can compare what lands in the package with what lands in the server folder. The constructor only
 * authors and registers; nothing is built until a derived fixture or a test asks for it. The
 * options are shared state: a version or folder set there holds for later builds too.
 */
#pragma once

#include "content/Build.h"
#include "engine/base/app/Application.h"
#include "engine/base/files/Files.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/types/Describe.h"
#include "support/EngineTest.h"

namespace orrin::test {

struct Chapter : DataAsset {
    std::string title;
    std::vector<AssetRef<Asset>> parts;

    static void Describe(TypeBuilder<Chapter>& type) {
        type.Field("title", &Chapter::title).Field("parts", &Chapter::parts);
    }
};

/// A small game's source folder, which builds into the sandbox's own package.
class ContentFixture : public EngineTest {
protected:
    ContentFixture() {
        TypeRegistry::Register<Chapter>();
        // The empty path of "base" overlaps the paths of the other groups, so it is left with what
        // no narrower group takes, here Texts/hello. "two" and "art" are not marked inPackage.
        Author("content.json", R"({
            "remoteLoadPath": "{Server}/content",
            "groups": [
                {"name": "base", "paths": [""], "labels": ["update"], "inPackage": true},
                {"name": "news", "paths": ["News"], "labels": ["update"], "inPackage": true},
                {"name": "two", "paths": ["Two"], "labels": ["ChapterTwo"]},
                {"name": "art", "paths": ["Art"]}
            ],
            "packs": ["ChapterTwo"]
        })");
        Author("assets/Texts/hello.txt", "Hello");
        Author("assets/News/today.txt", "Old news");
        Author("assets/Two/Chapter.json", R"({"$type": "Chapter", "title": "Texts/hello", "parts": ["Art/map"]})");
        Author("assets/Art/map.txt", "A map");
    }

    void Author(const std::string& path, std::string_view text) const {
        Files::WriteText(Paths::Join(options.sourceFolder, path), text);
    }

    std::string InPackage(std::string_view file) const { return Paths::Join(options.packageFolder, file); }
    std::string OnServer(std::string_view file) const { return Paths::Join(options.serverFolder, file); }
    static std::string Scratch(std::string_view name) { return Paths::Join(Application::folders().data, name); }

    void BuildUpdate(const std::string& version) {
        options.version = version;
        content::BuildUpdate(options);
    }

    // Initialised after the EngineTest base and before the constructor's body, which already
    // writes below sourceFolder.
    content::BuildOptions options{.sourceFolder = Scratch("source"),
                                  .packageFolder = Application::folders().packaged,
                                  .serverFolder = Scratch("server"),
                                  .version = "1.0.0"};
};

} // namespace orrin::test
