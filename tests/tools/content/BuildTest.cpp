/*
 * Builds small content trees into a package and a server folder, and checks what was written or
 * which errors and warnings came out. A test authors files below the fixture's source folder,
 * calls `content::BuildPackage` or runs the tool in a shell, and reads the result back through the
 * published catalogue and the bundles it names. Many expected messages are spelt out whole and in
 * order, so a change to the builder's wording or to the order of its checks shows up here. The
 * fixture's `options` and source tree carry over from step to step within a test, so the order of
 * the steps matters.
 */
#include <cstdlib>
#include <filesystem>

#include <fmt/format.h>
#include <sys/wait.h>

#include "ContentFixture.h"
#include "content/Content.h"
#include "content/ErrorLog.h"
#include "content/Module.h"
#include "engine/assets/ModuleSignature.h"
#include "engine/base/strings/Text.h"
#include "engine/gfx/decoders/Gltf.h"
#include "engine/gfx/decoders/Png.h"
#include "engine/io/Base64.h"
#include "engine/io/Digest.h"
#include "engine/io/InputLimits.h"
#include "engine/io/Zip.h"
#include "startup/Framework.h"
#include "support/DamagedFonts.h"
#include "support/Glb.h"

namespace orrin::test {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::Property;
using testing::StartsWith;
using testing::Throws;
using testing::ThrowsMessage;

/// The times 0 and 1, a triangle, where it is at each time, and a joint's inverse bind matrix.
constexpr float k_SlidingTriangle[] = {0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 2, 0, 0,
                                       1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

/// As "X.skin.gltf" a figure with one clip, and as "X.gltf" a mesh; its skin is one that an exporter leaves behind.
/// `members` open its object; `buffer` ends that of its buffer.
std::string SlidingTriangle(std::string_view members, std::string_view buffer) {
    // The accessors cut the 33 floats, 132 bytes, into their parts: 2 times from byte 0, 3
    // positions from byte 8, 2 translations from byte 44 (8 + 36) and the matrix from byte 68 (44
    // + 24), whose 64 bytes end at 132. A change to the array must move these offsets and both
    // lengths. `members` stands right before "asset", so it must be empty or end in a comma;
    // `buffer` follows the byte length, so it must be empty or begin with one.
    return fmt::format(R"({{{}"asset": {{"version": "2.0"}}, "scenes": [{{"nodes": [0]}}], "nodes": [{{"mesh": 0}}],
        "skins": [{{"joints": [0], "inverseBindMatrices": 3}}],
        "meshes": [{{"primitives": [{{"attributes": {{"POSITION": 1}}}}]}}],
        "animations": [{{"channels": [{{"sampler": 0, "target": {{"node": 0, "path": "translation"}}}}],
            "samplers": [{{"input": 0, "output": 2}}]}}],
        "accessors": [{{"bufferView": 0, "componentType": 5126, "count": 2, "type": "SCALAR"}},
            {{"bufferView": 0, "byteOffset": 8, "componentType": 5126, "count": 3, "type": "VEC3"}},
            {{"bufferView": 0, "byteOffset": 44, "componentType": 5126, "count": 2, "type": "VEC3"}},
            {{"bufferView": 0, "byteOffset": 68, "componentType": 5126, "count": 1, "type": "MAT4"}}],
        "bufferViews": [{{"buffer": 0, "byteLength": 132}}], "buffers": [{{"byteLength": 132{}}}]}})",
                       members, buffer);
}

// Adds to the content fixture a way to author glTF files and modules, and ways to look into what a
// build has published. The readers go to the disk at each call, so they show the latest build and
// not the one before it.
class ContentBuild : public ContentFixture {
protected:
    /// The sliding triangle, with its buffer in the binary chunk of a ".glb" file or in a data URI.
    void AuthorGltf(const std::string& path, std::string_view members) const {
        const std::span bytes(reinterpret_cast<const uint8_t*>(k_SlidingTriangle), sizeof k_SlidingTriangle);
        const std::string file = Paths::Join(options.sourceFolder, "assets/" + path);
        // In the binary form the buffer has no URI, which is how glTF refers to the file's own
        // binary chunk. The text form must carry the same bytes in its URI instead.
        if (path.ends_with(".glb")) {
            Files::WriteBytes(file, GlbOf(SlidingTriangle(members, ""), bytes));
        } else {
            Files::WriteText(
                file, SlidingTriangle(members, fmt::format(R"(, "uri": "data:application/octet-stream;base64,{}")",
                                                           Base64::Encode(bytes))));
        }
    }

    // The name keeps the version 1.0.0 even after an update to 1.0.1. The first test relies on
    // that: it finds the new name of a changed bundle through this same file after `BuildUpdate`.
    Catalogue Published() const { return Catalogue::Parse(Files::ReadText(OnServer("catalog_1.0.0.json")), "test"); }

    // An asset's entry holds the index of its bundle in the catalogue's list. The result is a
    // copy, since the catalogue lives only as long as this call. A key that was not published
    // makes `at` throw, which fails the test.
    BundleInfo BundleOf(const std::string& key) const {
        const Catalogue catalogue = Published();
        return catalogue.bundles[catalogue.assets.at(key).bundle];
    }

    // Goes the whole way from a key to its bytes: the catalogue gives the bundle and the name of
    // the file within it, and the bundle on the server is opened as a zip. Thus it shows what was
    // shipped, which may differ from the source file, as with a mesh whose buffer was moved
    // inside.
    std::string ReadBundled(const std::string& key) const {
        const ZipReader zip(OnServer(BundleOf(key).name));
        return std::string(AsText(zip.Read(Deref(zip.Find(Published().assets.at(key).file)))));
    }

    // The module need not be a real library, because the builder only packs and signs its bytes
    // here. A second call in one test needs another `keyName`, as making a key pair where there is
    // one already throws.
    void UseModule(std::string_view image, std::string_view keyName) {
        options.moduleFile = Scratch("libgame.so");
        options.privateKeyFile = Scratch(keyName);
        Files::WriteText(options.moduleFile, image);
        content::MakeKeyPair(options.privateKeyFile);
    }

    // The keys are paths relative to the folder, so two folders in different places are equal when
    // they have the same files with the same bytes. Times of change are left out.
    static std::map<std::string, Bytes> Snapshot(const std::string& folder) {
        std::map<std::string, Bytes> files;
        for (const std::string& file : content::FilesBelow(folder)) {
            files[file] = Files::ReadBytes(Paths::Join(folder, file));
        }
        return files;
    }
};

TEST_F(ContentBuild, IsReproducibleAndAnUnchangedBundleKeepsItsName) {
    UseModule("image", "key");
    content::BuildPackage(options);
    // The copy keeps the source, the module and the key, and changes only where the result goes.
    // Any difference between the two builds would then come from the builder itself.
    content::BuildOptions again = options;
    again.packageFolder = Scratch("package2");
    again.serverFolder = Scratch("server2");
    // Gives one source file another time of change, the epoch of the file clock. A build that let
    // that time into a bundle would give other bytes, and the comparison below would fail.
    std::filesystem::last_write_time(Scratch("source/assets/Art/map.txt"), {});
    content::BuildPackage(again);
    EXPECT_EQ(Snapshot(again.packageFolder), Snapshot(options.packageFolder));
    EXPECT_EQ(Snapshot(again.serverFolder), Snapshot(options.serverFolder));

    const std::string unchanged = BundleOf("Texts/hello").name;
    const std::string changed = BundleOf("News/today").name;
    Author("assets/News/today.txt", "New news");
    // Only the news text has changed, so its bundle must get a new name while the greeting's keeps
    // the old one. A name that changed without need would make players download the same content
    // again.
    BuildUpdate("1.0.1");
    EXPECT_EQ(BundleOf("Texts/hello").name, unchanged);
    EXPECT_NE(BundleOf("News/today").name, changed);
    // An update leaves the package as it was: the second build's folder, which the update does not
    // know of, still equals the first one's.
    EXPECT_EQ(Snapshot(again.packageFolder), Snapshot(options.packageFolder));
}

TEST_F(ContentBuild, WritesWhatStartUpReads) {
    Author("package/resources/Note.txt", "note");
    content::BuildPackage(options);
    EXPECT_EQ(Files::ReadText(InPackage("version.json")),
              R"({"version":"1.0.0","bundleVersion":"1.0.0","remoteLoadPath":"{Server}/content","channel":"QD"})"
              "\n");
    EXPECT_TRUE(Files::Exists(InPackage("resources/Note.txt")));

    const JsonDocument inPack(Files::ReadText(InPackage("inpack.json")));
    // An assertion that ends the test, since the next line takes the element at index 1 and would
    // make no sense with fewer.
    ASSERT_EQ(inPack.root().Get("allInPackBundle").size(), 2);
    EXPECT_EQ(inPack.root().Get("allInPackBundle")[1].Get("BundleName").AsText(), BundleOf("News/today").name);

    // The pack also has the bundle that the chapter refers to, though that has no label of its own.
    const BundleInfo chapter = BundleOf("Two/Chapter");
    const BundleInfo art = BundleOf("Art/map");
    const std::string pack = OnServer("packs/1.0.0/ChapterTwo.zip");
    EXPECT_TRUE(ZipReader(pack).Find(chapter.name) && ZipReader(pack).Find(art.name));
    // "length" is the size of the zip itself, while "contentLength" is the sum of the sizes of the
    // two bundles in it. `{{Server}}` comes out as `{Server}`: the builder writes the placeholder
    // as it is and does not fill it in.
    EXPECT_EQ(Files::ReadText(InPackage("DLCListConfig.json")),
              fmt::format(R"({{"RemoteDLCLoadPath":"{{Server}}/content/packs/1.0.0","allDLC":[{{"name":"ChapterTwo",)"
                          R"("length":{},"dlcType":2,"contentLength":{},"sha256":"{}"}}]}})"
                          "\n",
                          Files::Size(pack), chapter.size + art.size, Digest::OfFile(Digest::Kind::Sha256, pack)));
}

TEST_F(ContentBuild, FindsReferencesAlsoInTypesItDoesNotKnow) {
    Author("package/resources/Font.txt", "");
    // For a type that is unknown, strings at any depth below it are tried as keys. "Art/map[x]"
    // counts as a reference to "Art/map", and "text" is passed over since there is no such asset.
    // The name "Texts/hello" is a key too, but stands outside the component and must not count.
    Author("assets/Guessed.template.json",
           R"({"name": "Texts/hello", "components": [{"$type": "GameDoor", "m_Map": {"a": ["Art/map[x]", "text"]}}]})");
    // A "$references" list is taken in place of guessing, so "News/today" is not found here
    // although it is a key. "Font" is accepted, since it is among the package's resources, but it
    // does not appear among the references in the catalogue.
    Author("assets/Listed.json", R"({"$type": "GameData", "$references": ["Art/map", "Font"], "lazy": "News/today"})");
    // A JSON editor adds "$schema", to known types and others alike.
    Author("assets/Inline.json", R"({"$schema": "chapter.json", "$type": "Chapter", "parts": [{"$type": "GameData",)"
                                 R"( "$schema": "data.json", "map": "Art/map"}]})");
    // Without a "$type" this is plain text to the builder, so the string that happens to be a key
    // makes no reference.
    Author("assets/Plain.json", R"({"$schema": "bag.json", "Bag": "Art/map"})");
    Author("assets/Misspelt.json", R"({"$type": "Chapetr"})");
    Author("assets/Untyped.json", R"({"$tpye": "Sprite"})");
    std::vector<std::string> notes;
    options.onNote = [&](std::string_view note) { notes.emplace_back(note); };
    content::BuildPackage(options);
    // The four files reach "Art/map" by different ways: a known type, guessing, an explicit list,
    // and an unknown type nested in a known one.
    for (const char* key : {"Two/Chapter", "Guessed", "Listed", "Inline"}) {
        EXPECT_THAT(Published().assets.at(key).references, ElementsAre("Art/map")) << key;
    }
    EXPECT_THAT(Published().assets.at("Plain").references, IsEmpty());
    constexpr std::string_view k_NotMade =
        "is no type of the framework's: unless the module registers it, this file fails to load at run time, and so "
        "does any that refers to it: a form is then not made at all";
    // `ElementsAre` fixes the number and the order of the notes as well as their text.
    // Listed.json, which has a "$references" list, gets no line of its own, and the last note
    // names each unknown type once, though "GameData" occurs in two files.
    EXPECT_THAT(
        notes,
        ElementsAre(R"(warning: Untyped.json: $tpye: this key is passed over, since no key but "$type", "$enabled", )"
                    R"("$references" and "$schema" may begin with '$')",
                    fmt::format(R"(warning: Misspelt.json: $type: "Chapetr" {} (is "Chapter" meant?))", k_NotMade),
                    fmt::format(R"(warning: Inline.json: parts[0].$type: "GameData" {})", k_NotMade),
                    fmt::format(R"(warning: Guessed.template.json: components[0].$type: "GameDoor" {})", k_NotMade),
                    HasSubstr("the module must register, since they are not the framework's, and whose "
                              "fields are checked only when it loads them: Chapetr, GameData, GameDoor")));
}

TEST_F(ContentBuild, BadContentStopsItWithTheNameOfTheFile) {
    // A row has the file to write, its text, and a part of the message that must result. The
    // places in the messages are paths into the JSON, such as `children[0].components[0]`. A
    // column is counted from 1: the text of the cut-off A.gltf has 42 characters, so its error is
    // at column 43, just past the end. The misspelt type in StartScene.json is an error, while in
    // an asset it only gives a warning, because a module may still register the type before the
    // asset is loaded.
    const std::array<const char*, 3> cases[] = {
        {"assets/A.json", R"({"$type": "Chapter", "parts": ["Gone"]})", "A.json: parts[0]: there is no asset \"Gone\""},
        {"assets/A.json", R"({"$type": "GameData", "$references": ["Gone"]})", "A.json: $references[0]"},
        {"assets/A.json", R"({"$type": "Chapter", "titel": ""})", "A.json: titel"},
        {"assets/A.json", R"({"$type": "Chapter", "$tpye": ""})", R"(A.json: $tpye: no key but "$type")"},
        {"assets/A.json", R"({"$type": "Sprite", "texture": "Texts/hello"})",
         R"(A.json: texture: "Texts/hello" is a TextAsset (Texts/hello.txt ends in ".txt", which no kind of asset is read from), where the field takes a Texture, which is read from a file ending in ".png")"},
        {"assets/A.json", R"({"$type": "Chapter", "parts": [{"$type": "Sprite", "texture": {"$type": "Chapter"}}]})",
         "A.json: parts[0].texture.$type: a Chapter, where the field takes a Texture"},
        {"assets/A.template.json", "{", "A.template.json"},
        {"assets/A.template.json",
         R"({"components": [{"$type": "Canvas"}], "children": [{"components": [{"$tpye": "Canvas"}]}]})",
         R"(A.template.json: children[0].components[0].$tpye: a component cannot be made without "$type" (is "$type" meant?))"},
        {"assets/A.template.json", R"({"children": [{"components": [{"$enabled": false}]}]})",
         R"(A.template.json: children[0].components[0]: a component cannot be made without "$type")"},
        {"assets/Texts/hello.json", "{}", "Texts/hello.txt: Texts/hello.json has the key"},
        {"package/resources/A.json", R"({"$type": "Chapter", "parts": ["Art/map"]})", "resources/A.json: parts[0]"},
        {"package/StartScene.json", R"({"objects": [{"components": [{"$type": "Canvsa"}]}]})",
         R"(StartScene.json: objects[0].components[0].$type: there is no type "Canvsa" before the module is loaded)"},
        {"assets/Game.sounds.json", R"({"Main": {"A": [{"play": "../content.json"}]}})",
         "../content.json: it is not among the assets"},
        {"assets/Game.sounds.json", R"({"Main": {"A": [{"play": "Gone.wav"}]}})", "Game.sounds.json: Main.A: Gone.wav"},
        {"assets/Game.sounds.json", R"({"Main": {"A": []}, "More": {"A": []}})", "another bank has this event too"},
        {"assets/Game.sounds.json", R"({"Main": {"<A>": []}})", "a name must not be empty"},
        {"assets/Art/A.gltf", R"({"asset": {"version": "2.0"}, "buffers": [)",
         "Art/A.gltf: its JSON cannot be read: parse error at line 1, column 43: syntax error"},
        {"assets/Art/A.glb", "", "Art/A.glb: the file is empty"},
        {"assets/Art/A.gltf", R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 4, "uri": "../../x.bin"}]})",
         R"(Art/A.gltf: the URI "../../x.bin" leads out of the assets folder)"},
        {"content.json", R"({"groups": [{"name": "a", "paths": ["Art"]}]})", "Texts/hello.txt: no group"},
    };
    for (const auto& [file, text, problem] : cases) {
        Author(file, text);
        EXPECT_THAT([&] { content::BuildPackage(options); }, ThrowsMessage<Error>(HasSubstr(problem)));
        // Takes the mistake away again, so that the next row meets only its own. The row for
        // "content.json" must stay the last, because it replaces the fixture's manifest and this
        // line then deletes it.
        Files::Delete(Paths::Join(options.sourceFolder, file));
    }
    // One look after the loop covers all the rows: had one of them written anything to the server,
    // the folder would be there.
    EXPECT_FALSE(Files::FolderExists(options.serverFolder));
}

TEST_F(ContentBuild, AManifestsPathThatLeadsToNoFileIsNamedWithTheGroupAndTheOneMeant) {
    // The empty path of the first group takes in every file, so no file is without a group and
    // only the paths that lead nowhere are left to report. "World/Desert" is like nothing that
    // exists and gets no suggestion, whereas "art" and "Two/chapter.json" differ from a real name
    // only in case.
    Author("content.json", R"({"groups": [{"name": "base", "paths": ["", "Texts/hello.txt"]},
        {"name": "desert", "paths": ["World/Desert"]}, {"name": "villain", "paths": ["Art/Villain.skin.glb"]},
        {"name": "art", "paths": ["art", "Two/chapter.json"]}]})");
    // A mistake in an asset beside those in the manifest, to show that a bad manifest does not
    // keep the assets from being checked. Its error comes after the manifest's.
    Author("assets/Art/GoneSprite.json", R"({"$type": "Sprite", "texture": "Gone"})");
    constexpr std::string_view k_NoFile = "which is no file or folder among the assets";
    EXPECT_THAT(
        [&] { content::BuildPackage(options); },
        ThrowsMessage<content::ContentErrors>(fmt::format(
            "content.json: groups[1].paths[0]: the group \"desert\" has the path \"World/Desert\", {0}\n"
            "content.json: groups[2].paths[0]: the group \"villain\" has the path \"Art/Villain.skin.glb\", {0}\n"
            "content.json: groups[3].paths[0]: the group \"art\" has the path \"art\", {0} (is \"Art\" meant?)\n"
            "content.json: groups[3].paths[1]: the group \"art\" has the path \"Two/chapter.json\", {0} (is "
            "\"Two/Chapter.json\" meant?)\n"
            "Art/GoneSprite.json: texture: there is no asset \"Gone\"",
            k_NoFile)));
    EXPECT_FALSE(Files::FolderExists(options.serverFolder));

    // The files below the one that the path in the wrong case was meant for are in no group for that mistake alone,
    // which names them already, and their own mistakes are named too; the others that no path leads to are a mistake
    // of their own.
    Author("content.json", R"({"groups": [{"name": "art", "paths": ["art"]}]})");
    // Art/map.txt is absent from the list, as the path "art" was meant for its folder, but the
    // sprite in that folder is still checked. The files of the other three folders are each
    // reported, since no path comes near them.
    EXPECT_THAT([&] { content::BuildPackage(options); },
                ThrowsMessage<content::ContentErrors>(fmt::format(
                    "content.json: groups[0].paths[0]: the group \"art\" has the path \"art\", {} (is \"Art\" "
                    "meant?)\n"
                    "News/today.txt: no group of the manifest has this file\n"
                    "Texts/hello.txt: no group of the manifest has this file\n"
                    "Two/Chapter.json: no group of the manifest has this file\n"
                    "Art/GoneSprite.json: texture: there is no asset \"Gone\"",
                    k_NoFile)));
    // From here on only the manifest's keys are at fault, and this sprite's error would otherwise
    // stand in the list as well.
    Files::Delete(Scratch("source/assets/Art/GoneSprite.json"));

    RegisterFrameworkTypes();
    AuthorGltf("Art/Hero.skin.gltf", "");
    // Of the three keys only that of "Texts/hello.txt" is right. One names a file in the wrong
    // case, and one names a figure, which is made into several assets and so cannot go by a single
    // key.
    Author("content.json", R"({"groups": [{"name": "base", "paths": [""]}],
        "keys": {"news/today.txt": "Today", "Texts/hello.txt": "Hello", "Art/Hero.skin.gltf": "Figures/Hero"}})");
    EXPECT_THAT([&] { content::BuildPackage(options); },
                ThrowsMessage<content::ContentErrors>(
                    R"(Art/Hero.skin.gltf: the manifest has a key for it, but it is made into assets with keys of )"
                    R"(their own, such as "Art/Hero")"
                    "\n"
                    R"(news/today.txt: the manifest has a key for it, but there is no such file (is "News/today.txt" )"
                    "meant?)"));
}

/// Names are compared as they are spelt, so that a disk that ignores case finds these as one that does not.
TEST_F(ContentBuild, ANameInTheWrongCaseNamesTheOneThatIsThere) {
    // The file on the disk is "Hero.png", while the figure below asks for "hero.png". The image
    // must be really there, or there would be no name to suggest.
    Files::WriteBytes(Scratch("source/assets/Art/Hero.png"), EncodePng(std::array{Color32{1, 2, 3, 4}}, {1, 1}));
    AuthorGltf("Art/Hero.skin.gltf", R"("images": [{"uri": "hero.png"}], )");
    // One wrong and one right spelling of the same key: the error names only `parts[0]`, so the
    // second is known to have been found.
    Author("assets/A.json", R"({"$type": "Chapter", "parts": ["art/map", "Art/map"]})");
    Author("assets/Game.sounds.json", R"({"Main": {"A": [{"play": "texts/hello.txt"}]}})");
    Author("assets/City.navigation.json", R"({"meshes": [{"file": "Art/map.TXT"}]})");
    // "./" and a doubled slash are no misspelling: the path leads to the text file, and the
    // complaint is that this is not a mesh. The message still shows the path as it was written.
    Author("assets/Ground.navigation.json", R"({"meshes": [{"file": "./Art//map.txt"}]})");
    // A.json comes last although its name sorts first, because references between assets are
    // checked after the files that are read or converted on their own.
    EXPECT_THAT(
        [&] { content::BuildPackage(options); },
        ThrowsMessage<content::ContentErrors>(
            "Art/Hero.skin.gltf: there is no file \"Art/hero.png\" among the assets (is \"Art/Hero.png\" meant?)\n"
            "City.navigation.json: there is no file \"Art/map.TXT\" among the assets (is \"Art/map.txt\" meant?)\n"
            "Game.sounds.json: Main.A: texts/hello.txt: there is no file \"texts/hello.txt\" among the assets (is "
            "\"Texts/hello.txt\" meant?)\n"
            "Ground.navigation.json: \"./Art//map.txt\" is not a mesh\n"
            "A.json: parts[0]: there is no asset \"art/map\" (is \"Art/map\" meant?)"));
}

TEST_F(ContentBuild, NamesThatDifferOnlyInCaseAndAnEndingInUpperCaseAreWarnedOf) {
    // The test needs a disk that tells case apart, since elsewhere the second badge would
    // overwrite the first and there would be nothing to warn of.
    for (const char* file : {"UI/Badge.png", "UI/badge.png", "UI/Icon.PNG"}) {
        Files::WriteBytes(Scratch("source/assets/") + file, EncodePng(std::array{Color32{1, 2, 3, 4}}, {1, 1}));
    }
    // The fixture has an "Art" folder, so this makes a second one beside it. The warning names the
    // two folders and not the files in them, whose paths differ in case only through the folder's
    // name.. in part.
    Author("assets/art/Map.txt", "another map");
    Author("package/resources/Note.txt", "");
    Author("package/resources/note.txt", "");
    std::vector<std::string> notes;
    options.onNote = [&](std::string_view note) { notes.emplace_back(note); };
    content::BuildPackage(options);
    constexpr std::string_view k_One =
        "differ only in case, and are one on a disk that ignores it, as those of Windows and "
        "macOS do";
    // The build goes through, for these are warnings only. They come for the package's resources
    // first, then for files, folders and endings among the assets.
    EXPECT_THAT(notes, ElementsAre(fmt::format("warning: resources/Note.txt and resources/note.txt {}", k_One),
                                   fmt::format("warning: UI/Badge.png and UI/badge.png {}", k_One),
                                   fmt::format("warning: Art and art {}", k_One),
                                   R"(warning: UI/Icon.PNG: an ending counts as it is spelt, so ".PNG" does not )"
                                   R"(make a Texture, as ".png" does)"));
}

TEST_F(ContentBuild, ATextMadeByItsEndingWhereATextureIsWantedSaysWhichEndingsAreRead) {
    RegisterFrameworkTypes();
    // The bytes are a valid PNG, so it is the ending alone that makes the asset a text. The key
    // drops the ending whatever it is, which is why the sprite can name it as "UI/Badge".
    Files::WriteBytes(Scratch("source/assets/UI/Badge.PNG"), EncodePng(std::array{Color32{1, 2, 3, 4}}, {1, 1}));
    Author("assets/UI/Photo.jpg", "");
    Author("assets/UI/BadgeSprite.json", R"({"$type": "Sprite", "texture": "UI/Badge"})");
    Author("assets/UI/PhotoSprite.json", R"({"$type": "Sprite", "texture": "UI/Photo"})");
    // Only the first message adds that the case of an ending counts, since ".PNG" would be right
    // in lower case. For ".jpg" that hint would lead nowhere.
    EXPECT_THAT([&] { content::BuildPackage(options); },
                ThrowsMessage<content::ContentErrors>(
                    R"(UI/BadgeSprite.json: texture: "UI/Badge" is a TextAsset (UI/Badge.PNG ends in ".PNG", which )"
                    R"(no kind of asset is read from), where the field takes a Texture, which is read from a file )"
                    R"(ending in ".png" (the case of an ending counts))"
                    "\n"
                    R"(UI/PhotoSprite.json: texture: "UI/Photo" is a TextAsset (UI/Photo.jpg ends in ".jpg", which )"
                    R"(no kind of asset is read from), where the field takes a Texture, which is read from a file )"
                    R"(ending in ".png")"));
}

TEST_F(ContentBuild, TheWarningsOfEveryFileComeBeforeTheErrorThatOneMayExplain) {
    Author("assets/A.json", R"({"$type": "Sprite", "texture": "Z/Badge"})");
    Author("assets/Z/Badge.json", R"({"$tpye": "Texture"})");
    std::vector<std::string> notes;
    options.onNote = [&](std::string_view note) { notes.emplace_back(note); };
    EXPECT_THAT([&] { content::BuildPackage(options); },
                ThrowsMessage<Error>(HasSubstr(R"(A.json: texture: "Z/Badge" is a TextAsset)")));
    // The notes came through the callback while the build was still running, so they are here even
    // though it ended with an exception. A builder that stopped at A.json would leave this list
    // without the explanation.
    EXPECT_THAT(notes, Contains(HasSubstr("Z/Badge.json: $tpye: this key is passed over")));
}

TEST_F(ContentBuild, ACueOfAnEventThatNoSoundRecipeDefinesIsWarnedOfWithTheNameMeant) {
    RegisterFrameworkTypes();
    // Defines two events, "Hello_Chime" and "Theme", the second with an empty list of actions.
    Author("assets/Sonra/Game.sounds.json", R"({"Main": {"Hello_Chime": [{"stop": "Theme"}], "Theme": []}})");
    Author("assets/UI/Hello.template.json", R"({"components": [{"$type": "SonraAudioPlayer", "audioEvents": [
        {"eventName": "Hello_Chime"}, {"eventName": ""}, {"eventName": "hello_chime"}, {"eventName": "Boom"}]}]})");
    std::vector<std::string> notes;
    options.onNote = [&](std::string_view note) { notes.emplace_back(note); };
    content::BuildPackage(options);
    constexpr std::string_view k_Place = "warning: UI/Hello.template.json: components[0].audioEvents";
    // The first cue names an event that exists, and an empty name is let pass, so the warnings
    // begin at index 2. "hello_chime" differs from a defined event in case and gets a suggestion;
    // "Boom" is like none of them. The package is built all the same.
    EXPECT_THAT(notes, ElementsAre(fmt::format(R"({}[2].eventName: no sound recipe defines the event "hello_chime", )"
                                               R"(which plays nothing (is "Hello_Chime" meant?))",
                                               k_Place),
                                   fmt::format(R"({}[3].eventName: no sound recipe defines the event "Boom", which )"
                                               "plays nothing",
                                               k_Place)));
}

TEST_F(ContentBuild, AMeshWithItsBufferBesideShipsWithTheBufferInsideAndItsImageAsATexture) {
    // Three points of three floats, 36 bytes, which is the length that both the buffer and its
    // view give in the JSON below.
    const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0};
    const std::span positions(reinterpret_cast<const uint8_t*>(numbers), sizeof numbers);
    Files::WriteBytes(Paths::Join(options.sourceFolder, "assets/Art/Rock Parts.bin"), positions);
    const Color32 pixel{9, 8, 7};
    Files::WriteBytes(Paths::Join(options.sourceFolder, "assets/Art/Rock Colour.png"), EncodePng({&pixel, 1}, {1, 1}));
    // The file names have a space, which a URI writes as "%20". The builder must decode it to find
    // "Rock Parts.bin" and "Rock Colour.png" on the disk.
    const std::string rock = R"({"asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
        "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}], "images": [{"uri": "Rock%20Colour.png"}],
        "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}],
        "bufferViews": [{"buffer": 0, "byteLength": 36}], "buffers": [{"byteLength": 36, "uri": "Rock%20Parts.bin"}]})";
    Author("assets/Art/Rock.gltf", rock);
    // One that holds its buffer ships as it is. A mesh does without its images, which may be gone.
    const std::string stone = Text::Replace(
        Text::Replace(rock, "Rock%20Parts.bin", "data:application/octet-stream;base64," + Base64::Encode(positions)),
        "Rock%20Colour.png", "Gone.png");
    Author("assets/Art/Stone.gltf", stone);
    // The same rock with its buffer beside it but its image gone. It must still ship, although the
    // builder has to rewrite this file to put the buffer inside.
    Author("assets/Art/Slab.gltf", Text::Replace(rock, "Rock%20Colour.png", "Gone.png"));
    content::BuildPackage(options);

    const std::string shipped = ReadBundled("Art/Rock");
    // The decoder gets only the shipped bytes and a name, so it can give positions only if the
    // buffer is inside. The x of the second point changes from 1 to -1, because the decoder
    // mirrors that axis.
    const MeshData mesh = DecodeGltf(Bytes(shipped.begin(), shipped.end()), "Art/Rock.gltf");
    EXPECT_THAT(mesh.positions, ElementsAre(float3(0, 0, 0), float3(-1, 0, 0), float3(0, 1, 0)));
    // The buffer is no asset of its own once it is inside the mesh, while the image beside it is
    // published as a texture under its own key.
    EXPECT_FALSE(Published().assets.contains("Art/Rock Parts"));
    EXPECT_EQ(Published().assets.at("Art/Rock Colour").file, "Art/Rock Colour.png");
    // Equal to the last character: a file that needs no buffer from outside is not written anew,
    // so its missing image stays in it too.
    EXPECT_EQ(ReadBundled("Art/Stone"), stone);
    EXPECT_TRUE(Published().assets.contains("Art/Slab"));

    const std::string manifest = Paths::Join(options.sourceFolder, "content.json");
    // Slips a "keys" member into the fixture's manifest just before "packs". A key for the buffer
    // promises an asset that the catalogue does not have, so it is refused and not passed over.
    Author("content.json", Text::Replace(Files::ReadText(manifest), R"("packs")",
                                         R"("keys": {"Art/Rock Parts.bin": "Parts"}, "packs")"));
    EXPECT_THAT([&] { content::BuildPackage(options); },
                ThrowsMessage<FormatError>(
                    "Art/Rock Parts.bin: the manifest has a key for it, but it ships only inside Art/Rock.gltf"));
}

/// Inside, in base64, a buffer takes a third more, and the file that holds it must still be one that a bundle may hold.
TEST_F(ContentBuild, AMeshWhoseBuffersWouldNotFitABundleInsideItIsRefused) {
    const std::string buffer = Paths::Join(options.sourceFolder, "assets/Art/Big.bin");
    Files::WriteBytes(buffer, Bytes());
    // Base64 makes 4 characters of 3 bytes, so a buffer of three quarters of the limit fills the
    // limit exactly and leaves no room for the JSON around it. With a limit of 12 bytes, 9 bytes
    // would become 12 characters. Resizing an empty file gives the size without building that many
    // bytes in memory.
    std::filesystem::resize_file(buffer, k_MaxEntryBytes / 4 * 3);
    Author("assets/Art/Big.gltf", R"({"asset": {"version": "2.0"}, "buffers": [{"byteLength": 4, "uri": "Big.bin"}]})");
    // It is the size of the file that counts, and not the 4 bytes that the buffer declares. The
    // message begins with the mesh that would have to hold the buffer and then names the buffer.
    EXPECT_THAT([&] { content::BuildPackage(options); },
                ThrowsMessage<Error>(AllOf(StartsWith("Art/Big.gltf: "), HasSubstr("/Art/Big.bin is larger than"))));
}

/// Meshes and figures, as text and binary files.
constexpr std::array<const char*, 4> k_GltfFiles = {"Art/Crate.glb", "Art/Guard.skin.gltf", "Art/Hero.skin.glb",
                                                    "Art/Rock.gltf"};

TEST_F(ContentBuild, AGltfFileThatRequiresAnExtensionThatIsNotAppliedIsRefused) {
    RegisterFrameworkTypes();
    for (const std::string file : k_GltfFiles) {
        AuthorGltf(file, "");
        // The same file without the extension must build first. Then the refusal below can come
        // only from the extension, and not from something else in the file.
        content::BuildPackage(options);
        AuthorGltf(file, R"("extensionsUsed": ["EXT_texture_webp"], "extensionsRequired": ["EXT_texture_webp"], )");
        EXPECT_THAT([&] { content::BuildPackage(options); },
                    ThrowsMessage<FormatError>(
                        file + R"(: it requires the extension "EXT_texture_webp", which is not supported)"));
        // The next round starts without this file, which would otherwise be refused again and
        // stand in the next message.
        Files::Delete(Paths::Join(options.sourceFolder, "assets/" + file));
    }
}

TEST_F(ContentBuild, ABinaryGltfFileCopiedAsTextIsRefusedAsNotWhole) {
    RegisterFrameworkTypes();
    for (const std::string file : {"Art/Crate.glb", "Art/Hero.skin.glb"}) {
        AuthorGltf(file, "");
        const std::string path = Paths::Join(options.sourceFolder, "assets/" + file);
        // Damages the file just authored in the way that a copy in text mode does. Only the two
        // binary files are tried, since the message is about the container that text files do not
        // have.
        Files::WriteBytes(path, CopiedAsText(Files::ReadBytes(path)));
        EXPECT_THAT([&] { content::BuildPackage(options); },
                    ThrowsMessage<FormatError>(StartsWith(
                        file + ": this is not a whole glTF binary file (was it copied as text, or cut short?): ")));
        Files::Delete(path);
    }
}

/// A file whose images or buffers are in a form that is not read holds them in one that is too, unless it requires the
/// extension; and the renderer models no specular light, sheen or the like.
TEST_F(ContentBuild, WarnsOfTheExtensionsThatAreNotAppliedInALineAndOfAFigureTakenAsAMesh) {
    RegisterFrameworkTypes();
    // All four files use the same eight extensions, but require none, so they build. The warning
    // is to name just two of them, the unlit material and the lights.
    for (const char* file : k_GltfFiles) {
        AuthorGltf(file, R"("extensionsUsed": ["KHR_materials_unlit", "EXT_texture_webp", "KHR_mesh_quantization",
            "KHR_texture_transform", "KHR_materials_sheen", "KHR_materials_specular", "KHR_materials_ior",
            "KHR_lights_punctual"], )");
    }
    // With one extension left to report, the sentence must turn to the singular: "the extension
    // ... is not applied".
    AuthorGltf("Art/Tree.glb", R"("extensionsUsed": ["KHR_materials_transmission", "KHR_materials_variants",
        "KHR_materials_volume"], )");
    std::vector<std::string> warnings;
    options.onNote = [&](std::string_view note) {
        if (note.starts_with("warning: ")) {
            // Drops the 9 characters of "warning: ", and other notes are not kept, so the expected
            // lines below begin with the file's name.
            warnings.emplace_back(note.substr(9));
        }
    };
    content::BuildPackage(options);
    const auto notApplied = [](std::string_view file) {
        return fmt::format(R"({}: the extensions "KHR_materials_unlit", "KHR_lights_punctual" are not applied, so it )"
                           "may look otherwise than where it was made",
                           file);
    };
    const auto takenAsMesh = [](std::string_view file, std::string_view figure) {
        return fmt::format(
            "{}: it has a skin and animations, and is taken as a plain mesh without them unless it is named {}", file,
            figure);
    };
    // Warnings come file by file, and within a file the extensions come first. The two ".skin"
    // files have no second line, as they are taken as figures; the three others are told the name
    // that would make them one, with ".skin" before the ending.
    EXPECT_THAT(warnings,
                ElementsAre(notApplied("Art/Crate.glb"), takenAsMesh("Art/Crate.glb", "Art/Crate.skin.glb"),
                            notApplied("Art/Guard.skin.gltf"), notApplied("Art/Hero.skin.glb"),
                            notApplied("Art/Rock.gltf"), takenAsMesh("Art/Rock.gltf", "Art/Rock.skin.gltf"),
                            R"(Art/Tree.glb: the extension "KHR_materials_variants" is not applied, so it may look )"
                            "otherwise than where it was made",
                            takenAsMesh("Art/Tree.glb", "Art/Tree.skin.glb")));
}

TEST_F(ContentBuild, AFontMustBeWholeAndDrawTheGlyphsItHas) {
    const std::pair<Bytes, const char*> cases[] = {
        {CutFont(), R"(Fonts/Sans.ttf: The font's table "prep" reaches to byte 759720, past the end of the file)"},
        {DamagedFont(), "Fonts/Sans.ttf: it has a glyph for U+0054 but cannot draw it: the file is damaged"},
    };
    // Both fonts go to the same path, so each replaces the one before and a single file is at
    // fault at a time.
    for (const auto& [font, problem] : cases) {
        Files::WriteBytes(Scratch("source/assets/Fonts/Sans.ttf"), font);
        EXPECT_THAT([&] { content::BuildPackage(options); }, ThrowsMessage<Error>(HasSubstr(problem)));
    }
    // The whole font at the same path must pass. Without this, a builder that refused every font
    // would pass the checks above.
    Files::WriteBytes(Scratch("source/assets/Fonts/Sans.ttf"), Files::ReadBytes(k_SansFont));
    content::BuildPackage(options);
}

TEST_F(ContentBuild, AReferenceNamesAnAssetOfTheTypeThatItsFieldTakes) {
    // The texture's key "Art/pixel" and the sprite's key "Art/Pixel" differ only in case. If keys
    // were compared without regard to case, the sprite could be taken to refer to itself.
    Files::WriteBytes(Scratch("source/assets/Art/pixel.png"), EncodePng(std::array{Color32{1, 2, 3, 4}}, {1, 1}));
    Author("assets/Art/Pixel.json", R"({"$type": "Sprite", "texture": "Art/pixel"})");
    // The parts of a chapter take a sprite, a texture and a text alike, so this file must build
    // without an error, unlike a sprite's texture, which takes one type only.
    Author("assets/Art/Both.json", R"({"$type": "Chapter", "parts": ["Art/Pixel", "Art/pixel", "Texts/hello"]})");
    content::BuildPackage(options);
    EXPECT_THAT(Published().assets.at("Art/Pixel").references, ElementsAre("Art/pixel"));
}

TEST_F(ContentBuild, TheToolMakesAPackageWithoutAModuleOnlyWhenAskedTo) {
    // The quotes keep a path with a space in one piece for the shell.
    const std::string command =
        fmt::format("'{}' package --source '{}' --package '{}' --server '{}' --version 1.0.0", ORRIN_CONTENT,
                    options.sourceFolder, options.packageFolder, options.serverFolder);
    const std::string said = Scratch("said.txt");
    // Exactly the refusal's status: under the thread sanitizer, a report in it would end it otherwise, and what it said
    // goes to a file that no test output shows.
    EXPECT_EQ(std::system((command + " 2>" + said).c_str()), W_EXITCODE(EXIT_FAILURE, 0));
    EXPECT_THAT(Files::ReadText(said), HasSubstr("the package would hold no module"));
    // The same command with one more option succeeds, so nothing but the lack of a module stood in
    // its way. What the tool said is read only when the check fails.
    EXPECT_EQ(std::system((command + " --content-only 2>" + said).c_str()), 0) << Files::ReadText(said);
}

/// As a compiler does, it goes on past a file that fails, and nothing is written. What refers to a file that failed is
/// not blamed too.
TEST_F(ContentBuild, OneRunNamesTheErrorsOfEveryFileAndWritesNothing) {
    // These two files are sound on their own, but both would give the key "Art/Hero", and that is
    // the mistake.
    AuthorGltf("Art/Hero.skin.glb", "");
    AuthorGltf("Art/Hero.skin.gltf", "");
    AuthorGltf("Art/Guard.skin.gltf",
               R"("extensionsUsed": ["EXT_texture_webp"], "extensionsRequired": ["EXT_texture_webp"], )");
    AuthorGltf("Art/Crate.glb", "");
    const std::string crate = Scratch("source/assets/Art/Crate.glb");
    Files::WriteBytes(crate, CopiedAsText(Files::ReadBytes(crate)));
    // Refers to a figure that fails above, and must not add an error of its own. The next sprite
    // refers to something that was never there, and must.
    Author("assets/UI/GuardSprite.json", R"({"$type": "Sprite", "texture": "Art/Guard"})");
    Author("assets/UI/GoneSprite.json", R"({"$type": "Sprite", "texture": "Gone"})");
    Author("assets/Sonra/Game.sounds.json", R"({"Main": {"Chime": [{"play": "Gone.wav"}]}})");
    // The cue names an event of the sound recipe that fails over its missing file. The last checks
    // make sure that it is not warned of as undefined.
    Author("assets/UI/Hello.template.json",
           R"({"components": [{"$type": "SonraAudioPlayer", "audioEvents": [{"eventName": "Chime"}]}]})");
    const std::string said = Scratch("said.txt");
    const std::map<std::string, Bytes> packageBefore = Snapshot(options.packageFolder);
    EXPECT_EQ(
        std::system(fmt::format("'{}' package --source '{}' --package '{}' --server '{}' --version 1.0.0 "
                                "--content-only 2>'{}'",
                                ORRIN_CONTENT, options.sourceFolder, options.packageFolder, options.serverFolder, said)
                        .c_str()),
        W_EXITCODE(EXIT_FAILURE, 0));
    const std::string text = Files::ReadText(said);
    std::vector<std::string_view> errors = Text::SplitLines(text);
    // Keeps the errors and the tool's closing line, and leaves out warnings and whatever else was
    // written to the same stream.
    std::erase_if(errors, [](std::string_view line) {
        return !line.starts_with("error: ") && !line.starts_with("orrin-content: ");
    });
    // The order follows the stages of the build: first files that cannot be converted, then the
    // clash of keys, then references. The five lines that begin with "error: " must agree with the
    // count in the last.
    EXPECT_THAT(errors, ElementsAre(StartsWith("error: Art/Crate.glb: "), StartsWith("error: Art/Guard.skin.gltf: "),
                                    StartsWith("error: Sonra/Game.sounds.json: Main.Chime: Gone.wav: "),
                                    "error: Art/Hero.skin.gltf: Art/Hero.skin.glb has the key \"Art/Hero\" too",
                                    "error: UI/GoneSprite.json: texture: there is no asset \"Gone\"",
                                    "orrin-content: 5 errors, so nothing is written"))
        << text;
    EXPECT_THAT(text, Not(HasSubstr("no sound recipe defines the event")));
    EXPECT_FALSE(Files::FolderExists(options.serverFolder));
    // The package folder is compared with its state before the run, not just looked for, so files
    // added to it, changed or removed would all show.
    EXPECT_EQ(Snapshot(options.packageFolder), packageBefore);
}

/// A file that fails stands in the checks for what it would have been made into, under the key that it would have
/// given it, so that what refers to it is not blamed too, and nothing else is spared.
TEST_F(ContentBuild, WhatRefersToAFileThatFailedIsNotBlamedToo) {
    constexpr std::string_view k_Refused = R"("extensionsUsed": ["EXT_texture_webp"], )"
                                           R"("extensionsRequired": ["EXT_texture_webp"], )";
    AuthorGltf("Art/Statue.v2.skin.gltf", k_Refused);
    AuthorGltf("Art/Crate.gltf", k_Refused);
    Author("assets/UI/Broken.json", "{");
    // Gives the failing crate another key than its path would. The sprite refers to it as
    // "Props/Crate", so the failure has to be remembered under the manifest's key.
    Author("content.json",
           R"({"groups": [{"name": "base", "paths": [""]}], "keys": {"Art/Crate.gltf": "Props/Crate"}})");
    // Makes one sprite for each key, in a file named after it, such as Uses/Props_Crate.json. The
    // first three keys belong to files that fail; the last belongs to no file, and is close to the
    // statue's on purpose.
    for (const char* key : {"Art/Statue.v2", "Props/Crate", "UI/Broken", "Art/Statue"}) {
        Author(fmt::format("assets/Uses/{}.json", Text::Replace(key, "/", "_")),
               fmt::format(R"({{"$type": "Sprite", "texture": "{}"}})", key));
    }
    // Looks at the list of messages and not at the joined text, so each file's error is matched by
    // itself. Four errors mean three failed files and one sprite; the other three sprites are
    // spared.
    EXPECT_THAT([&] { content::BuildPackage(options); },
                Throws<content::ContentErrors>(
                    Property(&content::ContentErrors::messages,
                             ElementsAre(StartsWith("Art/Crate.gltf: "), StartsWith("Art/Statue.v2.skin.gltf: "),
                                         StartsWith("UI/Broken.json: "),
                                         R"(Uses/Art_Statue.json: texture: there is no asset "Art/Statue")"))));
}

/// Which bundles a pack holds follows from every file's references, so it is known late, but still before anything is
/// written.
TEST_F(ContentBuild, APackWithNothingOutsideThePackageStopsItBeforeAnythingIsWritten) {
    // One group holds every file and is in the package, so although it bears the labels of both
    // packs, nothing is left for either to deliver. The first update's pack is held to the same
    // rule as those listed in "packs".
    Author("content.json",
           R"({"groups": [{"name": "base", "paths": [""], "labels": ["Two", "First"], "inPackage": true}],
        "packs": ["Two"], "firstUpdatePack": "First"})");
    const std::map<std::string, Bytes> packageBefore = Snapshot(options.packageFolder);
    EXPECT_THAT([&] { content::BuildPackage(options); },
                ThrowsMessage<content::ContentErrors>(
                    "content.json: the pack \"Two\" has nothing that is not in the package\n"
                    "content.json: the pack \"First\" has nothing that is not in the package"));
    EXPECT_FALSE(Files::FolderExists(options.serverFolder));
    EXPECT_EQ(Snapshot(options.packageFolder), packageBefore);
}

TEST_F(ContentBuild, TheModulesMistakesAreNamedWithTheContentsErrors) {
    UseModule("image", "key");
    // With a module in use, the builder publishes a record of its own under the key
    // "HotDll/HotUpdateAssemblys", so an asset with that key clashes with it.
    Author("assets/HotDll/HotUpdateAssemblys.json", "{}");
    EXPECT_THAT(
        [&] { content::BuildPackage(options); },
        ThrowsMessage<content::ContentErrors>(fmt::format(
            R"({}: HotDll/HotUpdateAssemblys.json has the key "HotDll/HotUpdateAssemblys" too)", options.moduleFile)));

    // Now the module is missing and an asset is broken, and one exception must name both, the
    // module first. The JSON from above is still there, yet exactly two messages are expected, so
    // its key is no longer reported as a clash.
    Files::Delete(options.moduleFile);
    Author("assets/A.json", "{");
    EXPECT_THAT(
        [&] { content::BuildPackage(options); },
        Throws<content::ContentErrors>(Property(&content::ContentErrors::messages,
                                                ElementsAre(HasSubstr(options.moduleFile), StartsWith("A.json: ")))));
}

TEST_F(ContentBuild, SignsTheModuleForThePackagesKeyOnly) {
    UseModule("image", "key");
    // The key file exists since `UseModule`, and a second pair at the same path is an error, since
    // a package already built could take no update signed with another key.
    EXPECT_THROW(content::MakeKeyPair(options.privateKeyFile), IoError);
    content::BuildPackage(options);

    // The record is an asset like others. It names the key under which the module's image is
    // bundled, and holds the signature of that image.
    const JsonDocument record(ReadBundled("HotDll/HotUpdateAssemblys"));
    const std::string image = ReadBundled(record.root().Get("HotUpdateDll").AsText());
    const std::string& signature = record.root().Get("Signature").AsText();
    const std::string publicKey = Files::ReadText(InPackage(ModuleSignature::k_PublicKeyFile));
    // Checks with the public key from the package, as that is the one a player has. One changed
    // letter in the image, "imagf" for "image", must make the same signature fail.
    EXPECT_TRUE(ModuleSignature::Verify(publicKey, AsBytes(image), signature));
    EXPECT_FALSE(ModuleSignature::Verify(publicKey, AsBytes("imagf"), signature));

    // "1.0" does not count as newer than the package's 1.0.0, so the update is refused for its
    // version before anything else is tried here.
    EXPECT_THAT([&] { BuildUpdate("1.0"); }, ThrowsMessage<Error>(HasSubstr("not newer")));
    UseModule("image", "otherKey");
    // Writes the signature beside the module, in a file with ".sig" added to its name. The image
    // is the same as before, so the check below fails because of the other key and nothing else.
    content::SignModule(options.moduleFile, options.privateKeyFile);
    EXPECT_FALSE(ModuleSignature::Verify(publicKey, AsBytes(image), Files::ReadText(options.moduleFile + ".sig")));
    // The version is newer this time, so what stops the update is the key: it must be the one
    // whose public half went into the package.
    EXPECT_THAT([&] { BuildUpdate("1.0.1"); }, ThrowsMessage<Error>(HasSubstr("the same key")));
}

} // namespace
} // namespace orrin::test
