// Turns a tap on a site into the camera move to the site and its panel: construction for an
// unbuilt site, upgrades for a built one, the vault's own panel for the vault.
#pragma once

#include <functional>
#include <string>

#include "core/MonoSingleton.h"
#include "engine/Vector.h"

namespace Oxbeam {

// The panels a site tap opens.
enum class SitePanel { Build, Upgrade, Vault };

class BuildingManage : public MonoSingleton<BuildingManage> {
 public:
  // Pointer handling: the press finds the tapped site, the release opens it.
  void Update() override;

  // A panel registers how it opens itself, one line in its own source file:
  //   static const bool kOpens = BuildingManage::SetPanelOpener(SitePanel::Build, [] {...});
  // A tap whose panel is not registered moves the camera, logs, and opens nothing.
  static bool SetPanelOpener(SitePanel panel, std::function<void()> open);
  // Runs the registered opener (no sound); false when the panel has none yet. Jumps from other
  // panels (a task's go-to) open the site panels this way. A site panel asked for a site it
  // cannot serve gives way to the one that can (see PanelFor).
  static bool OpenRegistered(SitePanel panel);
  // The site a site panel shows when it opens: the jump target's while a jump has armed it,
  // else the tapped one.
  static std::string PanelSite();
  // The site panel that serves the site now: construction while it has no level, upgrades
  // after (an upgrade at level 0 would skip the construction's unlocks for good).
  static SitePanel PanelFor(const std::string& site);
  // The registered way of opening the panel (empty when none is).
  static std::function<void()> PanelOpener(SitePanel panel);

  keel::Vec3 Trans1{};  // pointer position at the press
  keel::Vec3 Trans2{};  // pointer position at the release
  std::string hitname;  // the tap area under the last press ("" for none)
  std::string builditem;
  bool isopen = false;  // a site panel is open; the panels clear it when they close

  // The vault's camera point and the view size of every site move.
  static constexpr keel::Vec3 kVaultCamera{105.8f, 40.4f, 46.3f};
  static constexpr float kSiteViewSize = 30;
  // Largest pointer movement between press and release that still counts as a tap.
  static constexpr float kMouseTapPixels = 0.5f;

 private:
  void Press(keel::Vec2 at);
  void Release(keel::Vec2 at);
  bool IsTap() const;
  // The camera glides somewhere (a task's go-to, a jump): a tap now would race that move.
  static bool CameraGliding();
  // The panel to open when `asked` is wanted for the panel's site: the one that serves it,
  // logged when that is another.
  static SitePanel Served(SitePanel asked);
  void OpenVault();
  void OpenSite(const std::string& siteID);
  void OpenPanel(SitePanel panel);
};

}  // namespace Oxbeam
