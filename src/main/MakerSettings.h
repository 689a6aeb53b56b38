#pragma once

// The maker's settings: the names and addresses the links open. Every host lies under the
// reserved example domains, so no real site is ever opened.

#include "Version.h"

namespace hw::maker {

// The maker's web site as shown to users (status bar, Online Resources menu).
inline constexpr const char* MakerSiteName = "Velmora.example.com";
// Web site roots end in "/"; the links append their paths and the referral suffix.
inline constexpr const char* HomePage = "http://www.velmora.example.com/";
inline constexpr const char* SecondSite = "http://www.corvessa.example.org";
inline constexpr const char* SupportMailAddress = "support@velmora.example.com";
inline constexpr const char* SuggestionMailAddress = "suggestions@velmora.example.com";

inline constexpr const char* PayvaneHomePage = "http://www.payvane.example.net/";
inline constexpr const char* FlowquistHomePage = "http://www.flowquist.example.net/";
inline constexpr const char* SavorneHomePage = "http://www.savorne.example.net/";
inline constexpr const char* KeysteadHomePage = "http://www.keystead.example.net/";
inline constexpr const char* VendmarkHomePage = "http://www.vendmark.example.net/";
inline constexpr const char* LendquayHomePage = "http://www.lendquay.example.net/";
inline constexpr const char* PlotmereHomePage = "http://www.plotmere.example.net/";

// The referral tag appended to the maker's web addresses as "?ref=" + tag.
inline constexpr const char* ReferralTag = "HWSE" HEARTHWISE_VERSION_DIGITS;

} // namespace hw::maker
