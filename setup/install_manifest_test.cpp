/*
 * Tests the SHA-256 helper against known digests, then the record's encoding, its refusal of
 * damaged text and its choice of dropped files.
 */
#include "setup/install_manifest.h"

#include <gtest/gtest.h>

#include "setup/sha256.h"

namespace {

std::string Digest(const std::string& bytes) {
    Sha256 hash;
    hash.Update(bytes.data(), bytes.size());
    return hash.HexDigest();
}

TEST(Sha256, KnownDigestsWhateverThePieces) {
    EXPECT_EQ(Digest(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Digest("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    const std::string long56 = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    // The 56-byte message pushes the padding into a second 64-byte block.
    EXPECT_EQ(Digest(long56), "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    const std::string million(1000000, 'a');
    Sha256 pieces;
    // Pieces of 777 bytes never line up with 64-byte blocks; after 1287 full pieces, the last one
    // is 1 byte.
    for (size_t at = 0; at < million.size(); at += 777) pieces.Update(million.data() + at, std::min<size_t>(777, million.size() - at));
    EXPECT_EQ(pieces.HexDigest(), "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(InstallManifest, RoundTripsNamesWithSpacesAndNonAscii) {
    InstallManifest manifest;
    manifest.version = L"2.1.0";
    // The space in the name must survive, because the name is the rest of the line; the non-ASCII
    // names go through UTF-8 and back.
    manifest.files = {{L"bin\\my tool.exe", 12, Digest("x")}, {L"文档\\Café.txt", 0, Digest("")}};
    const std::optional<InstallManifest> read = DecodeManifest(EncodeManifest(manifest));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->version, L"2.1.0");
    ASSERT_EQ(read->files.size(), 2u);
    EXPECT_EQ(read->files[0].name, L"bin\\my tool.exe");
    EXPECT_EQ(read->files[0].size, 12u);
    EXPECT_EQ(read->files[1].name, L"文档\\Café.txt");
    EXPECT_EQ(read->files[1].sha256, Digest(""));
}

TEST(InstallManifest, ADamagedRecordCountsAsMissing) {
    InstallManifest manifest;
    manifest.version = L"1.0";
    manifest.files = {{L"a.exe", 3, Digest("abc")}};
    const std::string good = EncodeManifest(manifest);
    // In order these are: no header line, no final line end, a different header, a digest that is
    // not hex, a size with a sign, and a file line with no name.
    const std::string damaged[] = {
        "",
        good.substr(0, good.size() - 1),                 // cut short
        "zorsetup install manifest 2\nversion 1.0\n",    // another format
        "zorsetup install manifest 1\nversion 1.0\nfile 3 xyz a.exe\n",
        "zorsetup install manifest 1\nversion 1.0\nfile -3 " + Digest("") + " a.exe\n",
        "zorsetup install manifest 1\nversion 1.0\nfile 3 " + Digest("") + "\n",
    };
    for (const std::string& text : damaged) EXPECT_FALSE(DecodeManifest(text).has_value()) << text;
}

TEST(InstallManifest, DroppedFilesAreThoseTheNewVersionNoLongerShips) {
    InstallManifest old, current;
    old.files = {{L"keep.exe", 1, ""}, {L"Gone.dll", 1, ""}, {L"docs\\Changed.txt", 1, ""}};
    // "KEEP.exe" and "docs\changed.txt" match ignoring case, and sizes play no part; "new.txt" is
    // only in the new record, so it is not reported.
    current.files = {{L"KEEP.exe", 2, ""}, {L"docs\\changed.txt", 2, ""}, {L"new.txt", 1, ""}};
    EXPECT_EQ(DroppedFiles(old, current), std::vector<std::wstring>{L"Gone.dll"});
}

}  // namespace
