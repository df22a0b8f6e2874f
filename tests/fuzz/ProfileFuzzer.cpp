// libFuzzer target over the site profile parser: one input is the text of a profile file.
// Profiles come from anywhere a user drops a file; whatever the text, the parser gives a
// profile whose addresses can be made, or a message naming the file.
#include "FuzzCheck.h"
#include "automation/PageClassifier.h"
#include "sites/SiteProfileFile.h"

#include <cstdint>
#include <string>

namespace {

// Everything the task asks of a profile it has read.
void useProfile(const SiteProfile& profile)
{
    require(profile.id == "fuzz" && !profile.name.empty() && !profile.pages.empty(),
            "a profile read has an id, a name and page rules");
    for (const char* base : {"", "http://127.0.0.1:8080/x/", "https://h"}) {
        const SiteProfile site = *base ? withBase(profile, base) : profile;
        require(site.loginPage().find("://") != std::string::npos, "the login page is an address");
        const std::string link = site.profileLinkOf("1");
        require(link.empty() == (site.profileLink.kind == ProfileLinkKind::MemberLink),
                "a template gives a link");
        ClassifyPage(site.newEntryPage(), site.pages);
        ClassifyPage(site.friendListPage(), site.pages);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const std::optional<SiteProfile> profile = parseSiteProfile(text, "sites/fuzz.json", error))
        useProfile(*profile);
    else
        require(error.starts_with("sites/fuzz.json: ") && error.size() > 17,
                "a refusal names the file and says why");
    return 0;
}
