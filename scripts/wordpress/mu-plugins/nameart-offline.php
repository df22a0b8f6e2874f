<?php
/**
 * Plugin Name: nameart offline site
 * Description: Keeps the test site off the network: mail goes to mail.log in the site's folder
 * (one JSON object a line: to, subject, message), avatars are the site's own
 * PNG files (wp-content/uploads/avatars/ID.png for members, guest-K.png for guests), emoji need
 * no outside script. With the option nameart_comments_refusal (401, 403 or 404), the comments'
 * REST route answers with that error, as plugins that close it do.
 */

// There is no mail program: every message counts as sent, and is kept where a test reads it as
// its addressee would (a sign-in code, say). The site's folder is two above wp-content.
add_filter('pre_wp_mail', function ($sent, $mail) {
    $line = json_encode(['to' => $mail['to'], 'subject' => $mail['subject'],
                         'message' => $mail['message']], JSON_UNESCAPED_UNICODE | JSON_UNESCAPED_SLASHES);
    file_put_contents(dirname(WP_CONTENT_DIR, 2) . '/mail.log', $line . "\n", FILE_APPEND | LOCK_EX);
    return true;
}, 10, 2);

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

// The site's guest pictures (scripts/wordpress/install.php draws them).
const NAMEART_GUEST_AVATARS = 256;

// A guest's picture: one of the guest pictures, chosen by the e-mail address as written without
// case and surrounding spaces, or by the name where there is none.
function nameart_guest_avatar(string $email, string $name): int
{
    $key = strtolower(trim($email));
    return hexdec(substr(md5($key !== '' ? $key : $name), 0, 2)) % NAMEART_GUEST_AVATARS;
}

// A guest's e-mail address and name, when $id_or_email names no member.
function nameart_avatar_guest($id_or_email): ?array
{
    if ($id_or_email instanceof WP_Comment && !$id_or_email->user_id) {
        return [$id_or_email->comment_author_email, $id_or_email->comment_author];
    }
    if (is_string($id_or_email) && !is_numeric($id_or_email) && $id_or_email !== '') {
        return [$id_or_email, ''];
    }
    return null;
}

// Avatars are addresses on an outside service by default; here each member has a picture of
// their own on the site, guests one of the site's guest pictures by their address (as an
// outside service would by its hash), and anyone else 0.png. The size travels in the query.
add_filter('pre_get_avatar_data', function ($args, $id_or_email) {
    $id = nameart_avatar_user_id($id_or_email);
    $file = "$id.png";
    if ($id > 0 && !is_file(WP_CONTENT_DIR . "/uploads/avatars/$file")) {
        $file = '0.png';
    }
    $guest = $id > 0 ? null : nameart_avatar_guest($id_or_email);
    if ($guest) {
        $file = 'guest-' . nameart_guest_avatar(...$guest) . '.png';
    }
    $args['url'] = content_url("uploads/avatars/$file") . '?s=' . (int) $args['size'];
    $args['found_avatar'] = $file !== '0.png';
    return $args;
}, 10, 2);

// A site whose comments route is closed, as a plugin closes it: the error answers such plugins
// give, with the status asked for.
add_filter('rest_pre_dispatch', function ($result, $server, $request) {
    $status = (int) get_option('nameart_comments_refusal', 0);
    if (!$status || !str_starts_with($request->get_route(), '/wp/v2/comments')) {
        return $result;
    }
    $answers = [
        401 => ['rest_comments_disabled', 'Comments are not available through the REST API on this site.'],
        403 => ['rest_forbidden', 'Sorry, you are not allowed to do that.'],
        404 => ['rest_no_route', 'No route was found matching the URL and request method.'],
    ];
    [$code, $message] = $answers[$status] ?? $answers[403];
    return new WP_Error($code, $message, ['status' => $status]);
}, 10, 3);

// The emoji script would fetch its pictures from an outside address.
remove_action('wp_head', 'print_emoji_detection_script', 7);
remove_action('admin_print_scripts', 'print_emoji_detection_script');
remove_action('wp_print_styles', 'print_emoji_styles');
remove_action('admin_print_styles', 'print_emoji_styles');
