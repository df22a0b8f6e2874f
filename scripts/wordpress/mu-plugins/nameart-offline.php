<?php
/**
 * Plugin Name: nameart offline site
 * Description: Keeps the test site off the network: mail is dropped, avatars are the site's own
 * PNG files (wp-content/uploads/avatars/ID.png), emoji need no outside script.
 */

// There is no mail program: every message counts as sent.
add_filter('pre_wp_mail', '__return_true');

function nameart_avatar_user_id($id_or_email): int
{
    if (is_numeric($id_or_email)) {
        return (int) $id_or_email;
    }
    if ($id_or_email instanceof WP_User) {
        return $id_or_email->ID;
    }
    if ($id_or_email instanceof WP_Post) {
        return (int) $id_or_email->post_author;
    }
    if ($id_or_email instanceof WP_Comment) {
        if ($id_or_email->user_id) {
            return (int) $id_or_email->user_id;
        }
        $id_or_email = $id_or_email->comment_author_email;
    }
    if (is_string($id_or_email) && $id_or_email !== '') {
        $user = get_user_by('email', $id_or_email);
        return $user ? $user->ID : 0;
    }
    return 0;
}

// Avatars are addresses on an outside service by default; here each user has a picture of
// their own on the site (0.png for anyone else). The size travels in the query, as it would.
add_filter('pre_get_avatar_data', function ($args, $id_or_email) {
    $id = nameart_avatar_user_id($id_or_email);
    if ($id > 0 && !is_file(WP_CONTENT_DIR . "/uploads/avatars/$id.png")) {
        $id = 0;
    }
    $args['url'] = content_url("uploads/avatars/$id.png") . '?s=' . (int) $args['size'];
    $args['found_avatar'] = $id > 0;
    return $args;
}, 10, 2);

// The emoji script would fetch its pictures from an outside address.
remove_action('wp_head', 'print_emoji_detection_script', 7);
remove_action('admin_print_scripts', 'print_emoji_detection_script');
remove_action('wp_print_styles', 'print_emoji_styles');
remove_action('admin_print_styles', 'print_emoji_styles');
