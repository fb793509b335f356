/*
 * Builds the damaged-package text: the message, a CRLF, then an HTML link to the site.
 */
#include "ui/damaged_package_text.h"

#include "ui/product_texts.h"

namespace ui {

std::wstring DamagedPackageText() {
    const std::wstring site = kProductWebSite;
    return L"安装包已损坏,请重新下载\r\n<a href=\"" + site + L"\">" + site + L"</a>";
}

}  // namespace ui
