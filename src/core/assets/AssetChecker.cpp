/*
 * Exposes an object's release flags and key to the type description, and logs an error when the
 * object dies in play mode with neither flag set.
 */
#include "core/assets/AssetChecker.h"

#include "core/util/OrrinExtUtil.h"
#include "engine/base/app/Application.h"
#include "engine/base/app/Console.h"
#include "engine/base/strings/Format.h"
#include "engine/scene/types/Describe.h"

namespace orrin {

void AssetChecker::Describe(TypeBuilder<AssetChecker>& type) {
    type.Field("isPooled", &AssetChecker::isPooled)
        .Field("isReleased", &AssetChecker::isReleased)
        .Field("aasKey", &AssetChecker::aasKey);
}

void AssetChecker::OnStart() {
    // Outside play mode the component removes itself as it starts.
    if (!Application::isPlaying()) {
        DestroyImmediately();
    }
}

void AssetChecker::OnDestroying() {
    // Quitting the application also destroys objects nobody released, so that case is not
    // reported.
    if (!isReleased && !isPooled && !Application::isQuitting() && Application::isPlaying()) {
        Console::Error(Format("{0},{1} is destroyed but has not been released!!!", Application::isPlaying(),
                              OrrinExtUtil::ExtGetFullPath(this)),
                       this);
    }
}

} // namespace orrin
