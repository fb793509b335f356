// The product's own words and places that the installer's windows show or
// use: messages, folder names, the web site.
#pragma once

namespace ui {

constexpr wchar_t kProductWebSite[] = L"https://www.example.com/korvane/";
constexpr wchar_t kMakerFolder[] = L"Velmora\\";
constexpr wchar_t kProductFolder[] = L"Velmora AntiVirus Technology Preview";
constexpr wchar_t kLicenceName[] = L"readme.txt";

constexpr wchar_t kLicenceNotAccepted[] = L"您没有同意用户许可协议，安装不能继续";
constexpr wchar_t kAlreadyInstalled[] = L"您的系统中已经安装了Korvane 技术预览版";
constexpr wchar_t kUnfinishedUninstall[] = L"上次卸载未完成，需要重启您的系统，安装才能继续，是否立即重启？";
constexpr wchar_t kRestartAfterUninstall[] = L"卸载需要重新启动您的计算机，是否立即重启？";
constexpr wchar_t kUninstallCaption[] = L"卸载 Korvane 技术预览版";
constexpr wchar_t kPreparingUninstall[] = L"正在准备卸载...";
constexpr wchar_t kChooseFolderTitle[] = L"请选择安装路径:";

// Why an installation stopped; the last two are followed by the file's path.
constexpr wchar_t kInstallDiskFull[] = L"安装失败，磁盘空间不足，请清理磁盘后再试";
constexpr wchar_t kInstallNameRefused[] = L"安装失败，系统不接受这个文件名：";
constexpr wchar_t kInstallWriteFailed[] = L"安装失败，无法写入文件，请关闭正在使用它的程序后再试：";

}  // namespace ui
