/*
 * Gives the process a temporary root with three empty folders, a fixed language and a fixed frame
 * step, and registers the engine's types. The destructor deletes the root with all that tests
 * wrote there.
 */
#include "support/Sandbox.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Error.h"
#include "engine/base/app/Application.h"
#include "engine/base/time/Clock.h"
#include "engine/host/EngineTypes.h"

namespace orrin::test {

namespace fs = std::filesystem;

Sandbox::Sandbox() : m_Root(fs::temp_directory_path() / "orrin-test-XXXXXX") {
    // Replaces the X's in `m_Root` itself, so the folders made below must come after it.
    if (!mkdtemp(m_Root.data())) {
        throw Error("Cannot make " + m_Root);
    }
    Application::folders() = {MakeFolder("persistent"), MakeFolder("packaged"), MakeFolder("data")};
    Application::device().language = SystemLanguage::English;
    // Opening a URL does nothing here.
    Application::device().urlOpener = [](const std::string&) {};
    Clock::SetFixedStep(k_FrameStep);
    RegisterEngineTypes();
}

Sandbox::~Sandbox() {
    // With an error code `remove_all` reports a failure instead of throwing it out of the
    // destructor.
    std::error_code ignored;
    fs::remove_all(m_Root, ignored);
}

std::string Sandbox::MakeFolder(const char* name) const {
    const fs::path folder = fs::path(m_Root) / name;
    fs::create_directory(folder);
    return folder;
}

} // namespace orrin::test
