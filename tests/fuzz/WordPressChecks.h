#pragma once

#include <string>

// The bytes of one input as a WordPress site's answers: a page of members, the account's
// rights, a page of comments, the headers of a listing, and the friend list of each source
// made of the members and comments they read as. Ends the run on a broken promise.
void checkWordPressAnswers(const std::string& answer);
