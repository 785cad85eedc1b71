/*
 * Answers questions about the device through Qt and passes on links and keys. Links are checked
 * and announced before a browser is tried; keys go to the latest living capture, or to KeyPressed
 * when there is none.
 */
#include "engine/native/SystemShell.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInterface>
#include <QUrl>

#include "engine/core/Log.h"
#include "engine/net/HttpTransport.h"
#include "engine/qt/Convert.h"

namespace solitaire {
namespace {

std::string RegionOf(const QLocale& locale) {
  // Qt's name for no region at all is a placeholder word.
  if (locale.territory() == QLocale::AnyTerritory) return {};
  return QLocale::territoryToString(locale.territory()).toStdString();
}

}  // namespace

std::string SystemShell::Locale() { return QLocale::system().name().toStdString(); }

std::string SystemShell::OperatingSystem() { return QSysInfo::prettyProductName().toStdString(); }

std::string SystemShell::CountryName() { return RegionOf(QLocale::system()); }

std::string SystemShell::CountryName(const std::string& locale) { return RegionOf(QLocale(ToQt(locale))); }

std::string SystemShell::DeviceModel() { return "Desktop " + QSysInfo::currentCpuArchitecture().toStdString(); }

// Relies on the order of the enumerators, None < Carrier < LocalNetwork: with a running Ppp link
// and a running Ethernet link, the answer is LocalNetwork. Links that are down and the loopback do
// not count.
Reachability SystemShell::NetworkReachability() {
  Reachability best = Reachability::None;
  for (const QNetworkInterface& link : QNetworkInterface::allInterfaces()) {
    if (!(link.flags() & QNetworkInterface::IsRunning) || link.type() == QNetworkInterface::Loopback) continue;
    best = std::max(best, link.type() == QNetworkInterface::Ppp ? Reachability::Carrier : Reachability::LocalNetwork);
  }
  return best;
}

void SystemShell::OpenUrl(const std::string& url) const {
  if (!IsWebAddress(url)) return Log::Error("not a web address: " + url);
  // Listeners hear of the link even when may_open_links_ is false; only the browser depends on
  // that flag.
  LinkOpened.Emit(url);
  if (may_open_links_ && !QDesktopServices::openUrl(QUrl(ToQt(url)))) Log::Report("no browser could open " + url);
}

// Captures of ended owners are dropped here, at the next key, so an earlier capture takes over
// again once the later ones have ended.
void SystemShell::DeliverKey(Key key) {
  std::erase_if(captures_, [](const auto& capture) { return !capture.first.IsAlive(); });
  if (captures_.empty()) return KeyPressed.Emit(key);
  // A copy, because the handler may call CaptureKeys, and growing captures_ would destroy the
  // function while it runs.
  const auto topmost = captures_.back().second;
  topmost(key);
}

void SystemShell::CopyToClipboard(const std::string& text) { QGuiApplication::clipboard()->setText(ToQt(text)); }

}  // namespace solitaire
