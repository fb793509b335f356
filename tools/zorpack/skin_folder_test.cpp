/*
 * Tests ApplySkinFolder with hand-built PNG heads, icon files and a five-resource stub: a banner
 * image, a main layout document, and an icon group listing two images. A fixture gives each test
 * an empty folder under a per-process temporary folder. The cases check that files replace the
 * resources they name and that icon images are renumbered and dropped with their group. They also
 * check that every misfit is refused with its path, line and reason while the resources stay equal
 * to the stub, and that ApplyProductResources finds the folder through the script.
 */
#include "tools/zorpack/skin_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tools/zorpack/file_error.h"
#include "tools/zorpack/icon_file.h"
#include "tools/zorpack/product_resources.h"
#include "tools/zorpack/test_folder.h"

namespace zorpack {
namespace {

namespace fs = std::filesystem;

// The head of a PNG file up to its IHDR fields: all that the check reads.
std::string Png(uint32_t width, uint32_t height, uint8_t colourType, char fill = 0) {
    std::string png = "\x89PNG\r\n\x1A\n";
    // The explicit length keeps the NUL bytes: the chunk length 13 followed by the tag IHDR.
    png += std::string("\0\0\0\x0DIHDR", 8);
    // Width, then height, each written big-endian as ReadPngShape reads them.
    for (uint32_t value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8) png.push_back(static_cast<char>(value >> shift));
    }
    // Bit depth 8 and the colour type, then zero bytes for compression, filter and interlace.
    png += {8, static_cast<char>(colourType), 0, 0, 0};
    // Four fill bytes sit where the CRC goes and bring the head to the 33 bytes ReadPngShape
    // needs; a different fill changes the data but not the shape.
    return png + std::string(4, fill);
}

// An icon file of |count| bitmap images, 16 pixels wide and up.
std::string Ico(uint16_t count) {
    // One 40-byte image: the value 40 in its first four bytes, little-endian, then 36 filler
    // bytes.
    std::string bitmap = std::string("\x28\0\0\0", 4) + std::string(36, 'b');
    // The 6-byte header: reserved 0, type 1 and the image count, each a 16-bit little-endian
    // field.
    std::string ico = {0, 0, 1, 0, static_cast<char>(count), 0};
    for (uint16_t k = 0; k < count; ++k) {
        // The images follow the header and the 16-byte entries back to back; with two images they
        // start at 38 and 78.
        const uint32_t offset = 6 + 16 * count + k * static_cast<uint32_t>(bitmap.size());
        // Entry k describes a square of 16 << k pixels with one plane, 32 bits per pixel and a
        // size of 40; its offset follows below.
        ico += {static_cast<char>(16 << k), static_cast<char>(16 << k), 0, 0, 1, 0, 32, 0,
                static_cast<char>(bitmap.size()), 0, 0, 0};
        for (int shift = 0; shift < 32; shift += 8) ico.push_back(static_cast<char>(offset >> shift));
    }
    for (uint16_t k = 0; k < count; ++k) ico += bitmap;
    return ico;
}

std::vector<uint8_t> Bytes(const std::string& text) { return std::vector<uint8_t>(text.begin(), text.end()); }

// The stub's resources the skin meets: the banner, the main layout, a
// two-image application icon.
std::vector<Resource> StubResources() {
    // The images come from parsing an icon file, so their data has the same form as the images
    // ParseIconFile yields for a replacement.
    const std::vector<IconImage> icons = ParseIconFile(Bytes(Ico(2)));
    // Ids 1 and 2 hold the images that group 107 lists; every entry has language 1033, and the
    // document starts with a UTF-8 BOM.
    return {
        {ResourceString("PNG"), ResourceId(170), 1033, 0, Bytes(Png(550, 400, 2))},
        {ResourceString("XML"), ResourceId(130), 1033, 0, Bytes("\xEF\xBB\xBF<MainDlg Caption=\"Korvane\" />")},
        {ResourceId(3), ResourceId(1), 1033, 0, icons[0].data},
        {ResourceId(3), ResourceId(2), 1033, 0, icons[1].data},
        {ResourceId(14), ResourceId(107), 1033, 0, EncodeIconGroup(icons, {1, 2})},
    };
}

class SkinFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_folder = test::TestFolder("zorpack_skin") / "skin";
        // Clears anything an earlier run left in this process's folder before creating an empty
        // skin folder.
        fs::remove_all(m_folder.parent_path());
        fs::create_directories(m_folder);
    }
    void TearDown() override { fs::remove_all(m_folder.parent_path()); }
    void Write(const std::string& name, const std::string& bytes) {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
    }
    // The same lookup as Find in skin_folder.cpp, whose copy sits in an unnamed namespace there.
    const Resource* Find(const std::vector<Resource>& resources, const ResourceName& type, uint16_t id) {
        for (const Resource& resource : resources) {
            if (resource.type == type && resource.name == ResourceId(id)) return &resource;
        }
        return nullptr;
    }
    fs::path m_folder;
};

TEST_F(SkinFolderTest, FilesReplaceTheResourcesOfTheirIds) {
    Write("170.png", Png(550, 400, 2, 'q'));
    Write("130.xml", "<MainDlg Caption=\"Quillnote\">\n</MainDlg>\n");
    // An upper-case extension is accepted.
    Write("107.ICO", Ico(3));
    std::vector<Resource> resources = StubResources();
    ApplySkinFolder(m_folder, resources);

    ASSERT_TRUE(Find(resources, ResourceString("PNG"), 170));
    EXPECT_EQ(Find(resources, ResourceString("PNG"), 170)->data, Bytes(Png(550, 400, 2, 'q')));
    EXPECT_EQ(Find(resources, ResourceString("XML"), 130)->data, Bytes("<MainDlg Caption=\"Quillnote\">\n</MainDlg>\n"));
    const Resource* group = Find(resources, ResourceId(14), 107);
    ASSERT_TRUE(group);
    EXPECT_EQ(group->language, 1033);
    // The three images keep the old ids 1 and 2 and take the free id 3.
    EXPECT_EQ(IconGroupIds(group->data), (std::vector<uint16_t>{1, 2, 3}));
    const std::vector<IconImage> images = ParseIconFile(Bytes(Ico(3)));
    for (uint16_t id = 1; id <= 3; ++id) EXPECT_EQ(Find(resources, ResourceId(3), id)->data, images[id - 1].data);
    // One more resource than the stub: the third icon image.
    EXPECT_EQ(resources.size(), StubResources().size() + 1);

    // A one-image icon leaves no image of the old one behind.
    Write("107.ICO", Ico(1));
    // The same list is processed again with a one-image icon; the image and document files are
    // applied again and still fit.
    ApplySkinFolder(m_folder, resources);
    EXPECT_EQ(IconGroupIds(Find(resources, ResourceId(14), 107)->data), std::vector<uint16_t>{1});
    // Images 2 and 3 were listed by the replaced group and are gone.
    EXPECT_FALSE(Find(resources, ResourceId(3), 2));
    EXPECT_FALSE(Find(resources, ResourceId(3), 3));
}

TEST_F(SkinFolderTest, AFileThatDoesNotFitIsRefusedWithItsReason) {
    std::string ico = Ico(1);
    // The first entry's offset field starts at byte 18 (6 header bytes plus 12 entry bytes); 0x7F
    // makes the offset 127 in a 62-byte file.
    ico[18] = 0x7F;  // the image's offset, far past the end
    struct Case {
        const char* name;
        std::string bytes;
        const char* where;  // after the folder
        const char* problem;
    };
    // Each case gives the error's location relative to the folder, with a line only for documents,
    // and the text its message must start with.
    const std::vector<Case> cases = {
        {"170.png", Png(640, 400, 2), "170.png",
         "640 x 400, colour type 2, depth 8; the program draws 550 x 400, colour type 2, depth 8 here"},
        {"170.png", Png(550, 400, 6), "170.png", "550 x 400, colour type 6, depth 8; the program draws"},
        {"170.png", "GIF89a", "170.png", "is not a PNG image"},
        {"171.png", Png(550, 400, 2), "171.png", "the program has no image 171 to replace (its images: 170)"},
        {"banner.png", Png(550, 400, 2), "banner.png", "is not a skin file: name files by the id they replace"},
        {"130.txt", "", "130.txt", "is not a skin file"},
        {"130.xml", "<MainDlg>\n\n<Button Text=\"a\" Text=\"b\"/>\n</MainDlg>", "130.xml:3", "is not well-formed XML"},
        {"130.xml", "\n<HideWnd />", "130.xml:2", "its root is <HideWnd>; the program's document 130 is a <MainDlg>"},
        {"129.xml", "<HideWnd />", "129.xml", "the program has no document 129 to replace (its documents: 130)"},
        {"107.ico", "GIF89a", "107.ico", "is not an icon file"},
        {"107.ico", ico, "107.ico", "is not a whole icon file"},
        {"108.ico", Ico(1), "108.ico", "the program has no icon 108 to replace (its icons: 107)"},
    };
    for (const Case& c : cases) {
        // A fresh folder per case holds only that case's file.
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        Write(c.name, c.bytes);
        std::vector<Resource> resources = StubResources();
        try {
            ApplySkinFolder(m_folder, resources);
            ADD_FAILURE() << "accepted " << c.name;
        } catch (const FileError& error) {
            EXPECT_EQ(error.Where(), (m_folder / c.where).u8string()) << c.name;
            EXPECT_EQ(std::string(error.what()).find(c.problem), 0u) << c.name << ": " << error.what();
        }
        // A refused file must leave the resource list exactly as the stub built it.
        EXPECT_EQ(resources, StubResources()) << c.name;
    }
}

TEST_F(SkinFolderTest, TheScriptNamesTheFolderAndAMissingOneIsRefusedAtItsLine) {
    BuildScript script;
    script.path = m_folder.parent_path() / "setup.xml";
    // The skin is given as "skin", relative to the script's folder, which resolves to the
    // fixture's skin folder.
    script.product = {"Quillnote", "Quillnote Labs", "2.1", "skin", 0};
    Write("170.png", Png(550, 400, 2, 'q'));
    std::vector<Resource> resources = StubResources();
    ApplyProductResources(script, resources);
    EXPECT_EQ(Find(resources, ResourceString("PNG"), 170)->data, Bytes(Png(550, 400, 2, 'q')));
    // ApplyProductResources adds more than the skin: it is also expected to add a resource of type
    // 16 with id 1, which the stub lacks.
    EXPECT_TRUE(Find(resources, ResourceId(16), 1));

    script.product = {"Quillnote", "", "", "skins/blue", 7};
    try {
        ApplyProductResources(script, resources);
        ADD_FAILURE() << "a missing skin folder was accepted";
    } catch (const FileError& error) {
        EXPECT_EQ(error.Where(), script.path.u8string() + ":7");
        EXPECT_STREQ(error.what(), "skin folder \"skins/blue\" does not exist");
    }
}

}  // namespace
}  // namespace zorpack
