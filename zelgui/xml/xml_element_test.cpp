// Element handles: parsing bounded bytes with or without a byte-order mark,
// walks that pass over switched-off ("-") entries, and who owns a copy.
#include "zelgui/xml/xml_element.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include "zelgui/xml/xml_object.h"
#include "zelgui/xml/xml_text.h"

namespace ZelGui {
namespace {

// The comment, the text and the "-B" entry are not elements, so every walk over Dlg yields A, C,
// A; the second A, which lacks ClassName, shows which duplicate a lookup takes.
const char kLayout[] =
    "<Dlg><!-- note --><A ClassName='x'/>text<-B ClassName='CZelGuiXmlEdit'/><C/><A Second='1'/></Dlg>";

// Collects the tag of each child element in order; an empty parent gives an empty list.
std::vector<std::wstring> ChildTags(const CZelGuiXmlElement& parent) {
    std::vector<std::wstring> tags;
    for (CZelGuiXmlElement child = parent.FirstChildElement(); !child.IsEmpty(); child = child.NextSiblingElement()) {
        tags.emplace_back();
        child.GetTagName(tags.back());
    }
    return tags;
}

TEST(XmlText, ParsesBoundedBytesWithOrWithoutBom) {
    // The 23 trailing bytes, the length of "garbage beyond the size", lie outside the size passed,
    // and the mark is stripped before parsing.
    const std::string withBom = std::string("\xEF\xBB\xBF") + kLayout + "garbage beyond the size";
    auto document = ParseXmlText(withBom.data(), withBom.size() - 23);
    ASSERT_NE(nullptr, document);
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"C", L"A"}), ChildTags(CZelGuiXmlElement(document->RootElement())));
    EXPECT_NE(nullptr, ParseXmlText(kLayout, sizeof kLayout - 1));
    // Ten bytes end inside the comment with Dlg still open, so the nesting scan refuses the text
    // and no document comes back.
    EXPECT_EQ(nullptr, ParseXmlText(kLayout, 10));
}

TEST(XmlElement, FindChildIsExactAndFirst) {
    auto document = ParseXmlText(kLayout, sizeof kLayout - 1);
    const CZelGuiXmlElement root(document->RootElement());
    std::wstring value;
    // Only the first A carries ClassName, so success shows the first match is taken; the lowercase
    // lookup shows names compare exactly.
    EXPECT_TRUE(CZelGuiXmlElement::FindChild(root, L"A").GetAttribute(L"ClassName", value));
    EXPECT_TRUE(CZelGuiXmlElement::FindChild(root, L"a").IsEmpty());
    EXPECT_TRUE(CZelGuiXmlElement::FindChild(CZelGuiXmlElement(), L"A").IsEmpty());
    EXPECT_FALSE(CZelGuiXmlElement().GetTagName(value));
}

TEST(XmlElement, OwnedCopyOutlivesItsDocument) {
    auto document = ParseXmlText(kLayout, sizeof kLayout - 1);
    const CZelGuiXmlElement lookup(document->RootElement());
    CZelGuiXmlElement copy;
    copy.AssignCopy(lookup);
    // Copying a borrowing handle borrows the same element, while copying the owning one makes a
    // new deep copy.
    CZelGuiXmlElement borrowed = lookup;
    CZelGuiXmlElement secondCopy = copy;
    EXPECT_FALSE(borrowed.IsOwned());
    EXPECT_TRUE(copy.IsOwned());
    EXPECT_TRUE(secondCopy.IsOwned());
    EXPECT_NE(copy.Get(), secondCopy.Get()) << "assigning from an owner deep-copies";
    EXPECT_EQ(lookup.Get(), borrowed.Get());
    // With the document gone, only the owned copies may still be walked.
    document.reset();
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"C", L"A"}), ChildTags(copy));
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"C", L"A"}), ChildTags(secondCopy));
}

class TagRecorder : public CZelGuiXmlDlg::IEnumChildWndCallback {
public:
    int OnEnumChildWnd(CZelGuiXmlWin& child) override {
        tags.emplace_back();
        child.Element().GetTagName(tags.back());
        return 1;
    }
    std::vector<std::wstring> tags;
};

TEST(XmlElement, EnumChildrenOffersEveryElementInOrder) {
    auto document = ParseXmlText(kLayout, sizeof kLayout - 1);
    const CZelGuiXmlElement root(document->RootElement());
    TagRecorder recorder;
    EXPECT_EQ(1, EnumChildren(root, &recorder));
    EXPECT_EQ((std::vector<std::wstring>{L"A", L"C", L"A"}), recorder.tags);
    EXPECT_EQ(0, EnumChildren(root, nullptr));
    EXPECT_EQ(0, EnumChildren(CZelGuiXmlElement::FindChild(root, L"C"), &recorder));
    EXPECT_EQ(0, EnumChildren(CZelGuiXmlElement(), &recorder));
    // The calls that returned 0 never reached the recorder, so its three tags are still those of
    // the first walk.
    EXPECT_EQ(3u, recorder.tags.size());
}

}  // namespace
}  // namespace ZelGui
