#pragma once

#include <string>
#include <string_view>
#include <vector>

// The comments of a WordPress site as its REST route /wp/v2/comments lists them in the edit
// context (which tells guests apart by e-mail), one page of JSON at a time. The answers are
// untrusted input: whatever they hold, reading them ends with comments or with a reason.

inline constexpr const char* kCommentsRoute = "/wp/v2/comments";
inline constexpr int kCommentsPerPage = 100;

// One approved comment, in UTF-8, as the friend list needs it. The e-mail address only tells
// one guest from another: it never goes into a friend record.
struct WordPressComment
{
    std::string id;
    std::string member; // the commenting member's id; empty for a guest
    std::string name;   // with its character references decoded
    std::string email;  // as stored; may be empty
    std::string url;    // the author's web address as stored; may be anything
    std::string date;   // date_gmt, "YYYY-MM-DDTHH:MM:SS": ordered as text
    std::string link;   // the comment's own address on the site; asked for by its details
    std::string head;   // the largest avatar the site gives for it; asked for by its details

    bool operator==(const WordPressComment&) const = default;
};

struct CommentsPage
{
    std::vector<WordPressComment> comments; // approved comments of type comment, in page order
    std::string error; // why the page could not be read, for the user; empty when it could
};

// The approved comments (type "comment") in one page of the route's answer; pending, spam and
// trashed comments, pingbacks and trackbacks are left out.
CommentsPage parseCommentsPage(std::string_view json);

// The route's address for page (counted from 1): approved comments of type comment, in the
// edit context, by id ascending so that pages stay put while comments arrive, with only the
// fields that tell people apart and order them. A comment's link and avatar cost the site as
// much again, and only each commenter's latest is shown: commentDetailsAddress asks for those.
std::string commentsPageAddress(std::string_view base, std::string_view route, int perPage,
                                int page);

// The address of the links and avatars of the comments with these ids (no more than a page
// holds), in the same session and context.
std::string commentDetailsAddress(std::string_view base, std::string_view route,
                                  const std::vector<std::string>& ids);
