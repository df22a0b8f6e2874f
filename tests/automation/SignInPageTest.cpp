// What a sign-in page asks of the user, read in the real engine from pages laid out as the
// login forms of WordPress and its plugins are.
#include "automation/SignInPage.h"
#include "WaitUntil.h"
#include "browser/WebEngineBrowser.h"

#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The fields the task fills by itself, passed to SignInPage::read as known; in every case below
// none of them, nor the remember-me box or the submit button, shows up among the things asked.
const QStringList kKnown = {"log", "pwd", "redirect_to"};

// WordPress's login form as it comes, a language switcher in a form of its own beside it.
const QString kLoginForm =
    "<form id='loginform'><p><label for='user_login'>Username</label>"
    "<input type='text' name='log' id='user_login'></p>"
    "<p><label for='user_pass'>Password</label><input type='password' name='pwd'"
    " id='user_pass'></p>%1"
    "<p><input type='checkbox' name='rememberme' id='rememberme' value='forever'></p>"
    "<input type='submit' name='wp-submit' id='wp-submit' value='Log In'>"
    "<input type='hidden' name='redirect_to' value='/wp-admin/'></form>"
    "<form id='language-switcher'><select name='wp_lang'><option value=''>English</option>"
    "</select><input type='text' name='search' placeholder='Find a language'></form>";

class SignInPageTest : public testing::Test
{
protected:
    // Shows the body as a whole page in the real engine, waits for the load to finish, then reads
    // whatever sign-in form the page holds.
    std::optional<SignInForm> read(const QString& body)
    {
        const QString page = "<!DOCTYPE html><html><body>" + body + "</body></html>";
        // Percent-encoding keeps the quotes, '#' and '%' in the markup from ending or changing the
        // data URL; an encoded '#' stays page text instead of starting a fragment.
        browser.Navigate("data:text/html;charset=utf-8," +
                         QString::fromLatin1(QUrl::toPercentEncoding(page)));
        // EXPECT rather than ASSERT because gtest's ASSERT can only return from a void function;
        // on a timeout the page is still read and the case fails on its own checks. The long bound
        // allows for the engine's first start.
        EXPECT_TRUE(waitUntil([this] { return !browser.Busy(); }, 30000));
        return SignInPage::read(browser, kKnown);
    }

    WebEngineBrowser browser{nullptr};
};

TEST_F(SignInPageTest, TellsWhatTheLoginFormAsksBeyondTheAccount)
{
    // Each case gives the page, whether a user-name field should be found, and the prompts left to
    // the user. Where a field has no label, the prompt is its placeholder. Fields hidden off
    // screen, out of tab order or not displayed are not asked.
    const struct
    {
        const char* what;
        QString body;
        bool userField;
        QStringList asked;
    } cases[] = {
        {"WordPress's own form", kLoginForm.arg(""), true, {}},
        {"a required question",
         kLoginForm.arg("<p><label for='q'>What colour is the sky?</label>"
                        "<input type='text' name='nameart_answer' id='q' required></p>"),
         true,
         {"What colour is the sky?"}},
        {"a captcha named by its placeholder",
         kLoginForm.arg("<img src='c.png' alt=''><input type='text' name='captcha'"
                        " placeholder='Type the characters'>"),
         true,
         {"Type the characters"}},
        {"a robots' trap off the screen and one out of the keyboard's reach",
         kLoginForm.arg("<input type='text' name='trap' style='position:absolute;left:-9999px'>"
                        "<input type='text' name='trap2' tabindex='-1'>"
                        "<input type='text' name='trap3' style='display:none'>"),
         true,
         {}},
        {"Two Factor's second step",
         "<form name='validate_2fa_form' id='loginform'><input type='hidden' name='wp-auth-id'"
         " value='1'><input type='hidden' name='redirect_to' value='/wp-admin/'>"
         "<p><label for='authcode'>Verification Code:</label>"
         "<input type='text' inputmode='numeric' name='two-factor-email-code' id='authcode'>"
         "</p><input type='submit' name='submit' value='Log In'></form>",
         false,
         {"Verification Code"}},
        {"a page between the login and the dashboard",
         "<form><p>Please verify that the administration email is still correct.</p>"
         "<input type='submit' name='correct-admin-email' value='The email is correct'></form>",
         false,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SignInForm> form = read(c.body);
        // ASSERT here returns from the whole test, so a page that yields no form skips the cases
        // after it.
        ASSERT_TRUE(form);
        EXPECT_EQ(form->userField, c.userField);
        EXPECT_EQ(form->asked, c.asked);
    }
}

} // namespace
