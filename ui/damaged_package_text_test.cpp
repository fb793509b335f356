/*
 * Checks the text character for character, with the site as both the link's target and its label,
 * after a CRLF.
 */
#include "ui/damaged_package_text.h"

#include <gtest/gtest.h>

#include "ui/product_texts.h"

namespace {

TEST(DamagedPackageText, MessageThenALinkToTheWebSiteOnItsOwnLine) {
    const std::wstring site = ui::kProductWebSite;
    EXPECT_EQ(ui::DamagedPackageText(),
              L"安装包已损坏,请重新下载\r\n<a href=\"" + site + L"\">" + site + L"</a>");
}

}  // namespace
