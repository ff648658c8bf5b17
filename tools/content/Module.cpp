/*
 * Makes an Ed25519 key pair and signs module images with its private half. The signature goes
 * either into a file beside a loose image or into a JSON record that is returned together with the
 * image as content. Both routes share one signing helper, which reads the private key from disk on
 * each call, so the key pair has to be made first.
 */
#include "content/Module.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/assets/ModuleSignature.h"
#include "engine/base/files/Files.h"
#include "engine/base/json/Json.h"
#include "engine/io/Base64.h"
#include "engine/io/Digest.h"
#include "engine/io/Ed25519.h"

namespace orrin::content {
namespace {

/// Its last part is the name of the image's text asset, and so of the cache file that can stand in for it.
constexpr std::string_view k_ImageKey = "HotDll/Custom.HotUpdate.dll";

/// The file is private from its first moment, which one that is written and then restricted is not.
void CreatePrivateFile(const std::string& path) {
    // O_CREAT makes the file but not its folder. A bare name such as "module.key" has no folder
    // part, and nothing is created for it.
    if (const std::string_view folder = Paths::Folder(path); !folder.empty()) {
        Files::CreateFolder(std::string(folder));
    }
    // O_EXCL fails when the path already exists, so an existing key is kept and the caller gets an
    // IoError.
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
    if (file < 0) {
        throw IoError("create", path, errno);
    }
    close(file);
}

std::string Sign(const Bytes& image, const std::string& privateKeyFile) {
    try {
        return ModuleSignature::Sign(Files::ReadText(privateKeyFile), image);
    } catch (const FormatError& error) {
        throw FormatError(fmt::format("{}: {}", privateKeyFile, error.what()));
    }
}

std::string RecordOf(const Bytes& image, const std::string& signature) {
    const std::pair<std::string_view, std::string> fields[] = {
        {"$type", "HotUpdateAssemblys"},
        {"MD5", Digest::Of(Digest::Kind::Md5, image)},
        {"HotUpdateDll", std::string(k_ImageKey)},
        {"Signature", signature},
    };
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& [name, value] : fields) {
        writer.Key(name);
        writer.Text(value);
    }
    writer.EndObject();
    return writer.text();
}

} // namespace

void MakeKeyPair(const std::string& privateKeyFile) {
    const Ed25519::KeyPair pair = Ed25519::GenerateKeyPair();
    CreatePrivateFile(privateKeyFile);
    // Appending fills the empty file just created and keeps its owner-only mode. The public key
    // comes last, so a failure up to here leaves no new ".pub" file.
    FileStream file(privateKeyFile, FileStream::Mode::Append);
    file.Write(AsBytes(Base64::Encode(pair.privateKey) + '\n'));
    file.Flush();
    Files::WriteText(privateKeyFile + ".pub", Base64::Encode(pair.publicKey) + '\n');
}

void SignModule(const std::string& imageFile, const std::string& privateKeyFile) {
    Files::WriteText(imageFile + std::string(ModuleSignature::k_SignatureEnding),
                     Sign(Files::ReadBytes(imageFile), privateKeyFile) + '\n');
}

std::vector<AssetFile> ModuleFiles(const std::string& imageFile, const std::string& privateKeyFile) {
    Bytes image = Files::ReadBytes(imageFile);
    // One read of the image serves the digest, the signature and the shipped bytes, so the three
    // agree. The record must be built before the image is moved from below.
    const std::string record = RecordOf(image, Sign(image, privateKeyFile));
    return {{fmt::format("{}.json", ModuleSignature::k_RecordKey), Bytes(record.begin(), record.end())},
            {fmt::format("{}.bytes", k_ImageKey), std::move(image)}};
}

} // namespace orrin::content
