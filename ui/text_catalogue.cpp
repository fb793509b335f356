/*
 * Holds the built-in table of texts and the one catalogue the whole program reads. A TextCatalogue
 * answers Get in two steps. It takes the product's override when there is one, else the table row
 * in its language, and then fills {product} and {version}. Callers fill any other placeholder
 * themselves through FillPlaceholder. The catalogue in force is a function-local static that
 * starts default-constructed, so Texts() gives the reference Chinese texts until UseTexts copies a
 * product's catalogue over it.
 */
#include "ui/text_catalogue.h"

#include <utility>

namespace ui {
namespace {

struct TextRow {
    const char* id;
    const wchar_t* chinese;
    const wchar_t* english;
};

// Row order is the order KnownTextIds reports. An empty text, as for "uninstall-option-note",
// makes Get return an empty string unless a product overrides that id.
const TextRow kTexts[] = {
    {"already-installed", L"您的系统中已经安装了{product}", L"{product} is already installed on this computer."},
    {"newer-installed", L"您的系统中已经安装了更新版本的{product}",
     L"A newer version of {product} is already installed on this computer."},
    {"unfinished-uninstall", L"上次卸载未完成，需要重启您的系统，安装才能继续，是否立即重启？",
     L"An earlier uninstallation is not finished. Windows must restart before the installation can go on. "
     L"Restart now?"},
    {"damaged-package", L"安装包已损坏,请重新下载", L"The setup package is damaged. Please download it again."},
    {"install-disk-full", L"安装失败，磁盘空间不足，请清理磁盘后再试",
     L"The installation failed: the disk is full. Free some space and try again."},
    {"install-name-refused", L"安装失败，系统不接受这个文件名：{file}",
     L"The installation failed: Windows does not accept this file name: {file}"},
    {"install-write-failed", L"安装失败，无法写入文件，请关闭正在使用它的程序后再试：{file}",
     L"The installation failed: this file cannot be written. Close the program using it and try again: {file}"},
    {"licence-not-accepted", L"您没有同意用户许可协议，安装不能继续",
     L"You have not accepted the licence agreement, so the installation cannot go on."},
    {"restart-after-upgrade", L"升级需要重新启动您的计算机才能完成，是否立即重启？",
     L"Windows must restart to finish the upgrade. Restart now?"},
    {"restart-after-uninstall", L"卸载需要重新启动您的计算机，是否立即重启？",
     L"Windows must restart to finish the uninstallation. Restart now?"},
    {"choose-folder", L"请选择安装路径:", L"Choose the installation folder:"},
    {"folder-refused", L"不能安装到此文件夹：{folder}", L"Setup cannot install into this folder: {folder}"},
    {"caption", L"{product} {version}安装向导", L"{product} {version}Setup"},
    {"uninstall-caption", L"卸载 {product}", L"Uninstall {product}"},
    {"installing", L"正在安装 {product}...", L"Installing {product}..."},
    {"upgrade-caption", L"{product} {version}升级向导", L"{product} {version}Upgrade"},
    {"upgrading", L"正在升级 {product}...", L"Upgrading {product}..."},
    {"preparing-uninstall", L"正在准备卸载...", L"Preparing to uninstall..."},
    {"folder-label", L"安装路径：", L"Install to:"},
    {"change-folder", L"更改路径", L"Change"},
    {"licence-check", L"我同意{product}授权协议", L"I accept the licence"},
    {"licence-link", L"查看协议", L"Read it"},
    {"uninstall-option-note", L"", L""},
    {"ok-button", L"确 定", L"OK"},
    {"cancel-button", L"取 消", L"Cancel"},
};

// Constructed on first call and shared by Texts and UseTexts, so a reference taken from Texts sees
// every later UseTexts.
TextCatalogue& Current() {
    static TextCatalogue catalogue;
    return catalogue;
}

}  // namespace

// Built once, on first call, from the table in row order.
const std::vector<std::string>& KnownTextIds() {
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> list;
        for (const TextRow& row : kTexts) list.push_back(row.id);
        return list;
    }();
    return ids;
}

TextCatalogue::TextCatalogue(TextLanguage language, std::wstring product, std::wstring version,
                             std::map<std::string, std::wstring> overrides)
    : m_language(language), m_product(std::move(product)), m_version(std::move(version)),
      m_overrides(std::move(overrides)) {}

// Overrides are checked first, so a product can replace any id, even one the table lacks. An id
// found in neither gives an empty string. Placeholders are filled in override texts as well as in
// table texts.
std::wstring TextCatalogue::Get(const std::string& id) const {
    std::wstring text;
    const auto overridden = m_overrides.find(id);
    if (overridden != m_overrides.end()) {
        text = overridden->second;
    } else {
        for (const TextRow& row : kTexts) {
            if (id == row.id) text = m_language == TextLanguage::kChinese ? row.chinese : row.english;
        }
    }
    // {product} is filled before {version}, so a product name that holds "{version}" would have
    // that filled too.
    text = FillPlaceholder(text, L"{product}", m_product);
    // A version reads "2.1.0 " so that a product without one leaves no gap.
    return FillPlaceholder(text, L"{version}", m_version.empty() ? std::wstring() : m_version + L" ");
}

std::wstring FillPlaceholder(std::wstring text, const std::wstring& placeholder, const std::wstring& value) {
    // The next search starts just after the inserted value, so a value containing the placeholder
    // goes in once and is not expanded again. For example, filling "{file} and {file}" with "a"
    // replaces at 0, giving "a and {file}", then resumes at 1 and finds the second placeholder at
    // 6.
    for (size_t at = text.find(placeholder); at != std::wstring::npos; at = text.find(placeholder, at + value.size())) {
        text.replace(at, placeholder.size(), value);
    }
    return text;
}

const TextCatalogue& Texts() { return Current(); }

// Copy-assigns into the shared catalogue, so the argument need not outlive the call, and
// references earlier taken from Texts now read the new texts.
void UseTexts(const TextCatalogue& catalogue) { Current() = catalogue; }

}  // namespace ui
