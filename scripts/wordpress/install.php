<?php
// Installs the test site into an instance folder whose database server is running, without a
// browser: the site, its administrator, an author, 250 members with mixed-script display names
// and a PNG avatar for each, a few published posts and their comments (comments.php). Writes
// DIR/accounts (the lines scripts/wordpress-site prints), DIR/members.tsv (id, login, display
// name as typed), DIR/commenters.tsv and DIR/comments (see comments.php).
//
//     NAMEART_WP_HOME=http://127.0.0.1:PORT NAMEART_WP_THEME=THEME php install.php DIR

if ($argc !== 2) {
    fwrite(STDERR, "usage: install.php DIR\n");
    exit(2);
}
$root = rtrim($argv[1], '/');
$home = getenv('NAMEART_WP_HOME');
$_SERVER['HTTP_HOST'] = parse_url($home, PHP_URL_HOST) . ':' . parse_url($home, PHP_URL_PORT);
$_SERVER['REQUEST_URI'] = '/';
$_SERVER['SERVER_PROTOCOL'] = 'HTTP/1.1';
define('ABSPATH', "$root/site/");
define('WP_INSTALLING', true);
require ABSPATH . 'wp-load.php';
require ABSPATH . 'wp-admin/includes/upgrade.php';
require __DIR__ . '/members.php';
require __DIR__ . '/comments.php';

// WordPress 6.8 hashes passwords with bcrypt: at its usual cost the 252 accounts take most of a
// minute on a busy machine. A test site's passwords need no such cost; 6.1 has no such option.
add_filter('wp_hash_password_options', fn($options) => ['cost' => 4] + $options);

const ADMIN = ['admin', 'admin123'];
const AUTHOR = ['author', 'author123'];
// An editor: may moderate every comment, may not list the members.
const EDITOR = ['redakteur', 'editor123'];
const MEMBER_PASSWORD = 'member123';
// The community of a new site: approved comments, and the guests who leave most of them.
const NAMEART_COMMENTS = 600;
const NAMEART_COMMENTERS = 120;

$installed = wp_install('nameart test site', ADMIN[0], 'admin@nameart.test', true, '', ADMIN[1]);
$admin_id = $installed['user_id'];
// The theme the site's folder links, should it not be this WordPress's own default.
switch_theme(getenv('NAMEART_WP_THEME') ?: WP_DEFAULT_THEME);
wp_update_user(['ID' => $admin_id, 'display_name' => '站长 Admin']);
// The confirmation of the site's e-mail address, due every six months, stays out of the way;
// scripts/wordpress-site --confirm-admin-email brings it back.
update_option('admin_email_lifespan', 4102444800);
update_option('blogdescription', 'A private WordPress for nameart\'s demo and tests');

$author_id = wp_insert_user([
    'user_login' => AUTHOR[0], 'user_pass' => AUTHOR[1], 'user_email' => 'author@nameart.test',
    'display_name' => 'Autor Müller', 'role' => 'author',
]);
publish_post($author_id, 'A post by the author');
wp_insert_user([
    'user_login' => EDITOR[0], 'user_pass' => EDITOR[1], 'user_email' => 'editor@nameart.test',
    'display_name' => 'Redakteurin Schmidt', 'role' => 'editor',
]);

$tsv = '';
foreach (nameart_member_names() as $i => $name) {
    $number = sprintf('%03d', $i + 1);
    $id = wp_insert_user([
        'user_login' => "member$number", 'user_pass' => MEMBER_PASSWORD,
        'user_email' => "member$number@nameart.test", 'display_name' => $name,
        'role' => 'subscriber',
    ]);
    if (is_wp_error($id)) {
        fwrite(STDERR, "member$number: " . $id->get_error_message() . "\n");
        exit(1);
    }
    // Some members have published posts: those are the members an author can see.
    if ($i % 12 === 5) {
        publish_post($id, "Notes of member $number");
    }
    $tsv .= "$id\tmember$number\t$name\n";
}
file_put_contents("$root/members.tsv", $tsv);

foreach (get_users(['fields' => 'ID']) as $id) {
    write_avatar((int) $id, "$root/site/wp-content/uploads/avatars");
}
write_avatar(0, "$root/site/wp-content/uploads/avatars");
for ($k = 0; $k < NAMEART_GUEST_AVATARS; $k++) {
    write_avatar(1000 + $k, "$root/site/wp-content/uploads/avatars", "guest-$k", "g$k");
}
// The community: comments by guests and members (scripts/wordpress-site --comments replaces them).
nameart_write_commenters($root, nameart_seed_comments(NAMEART_COMMENTS, NAMEART_COMMENTERS));

file_put_contents("$root/accounts", sprintf(
    "admin: %s %s\nauthor: %s %s\neditor: %s %s\nmembers: %d\n",
    ADMIN[0], ADMIN[1], AUTHOR[0], AUTHOR[1], EDITOR[0], EDITOR[1], count(nameart_member_names())));

function publish_post(int $author, string $title): void
{
    wp_insert_post([
        'post_author' => $author, 'post_title' => $title, 'post_status' => 'publish',
        'post_content' => "<!-- wp:paragraph -->\n<p>$title.</p>\n<!-- /wp:paragraph -->",
    ]);
}

// A 96x96 picture that tells users apart at a glance: a colour of their own, a head and
// shoulders, and the number (or label). User 0 (anyone without an account or picture) is grey;
// guests have pictures of their own, named guest-K.
function write_avatar(int $id, string $folder, ?string $file = null, ?string $label = null): void
{
    wp_mkdir_p($folder);
    $image = imagecreatetruecolor(96, 96);
    $hue = ($id * 137) % 360;
    [$r, $g, $b] = $id === 0 ? [160, 160, 160] : hsl_to_rgb($hue, 0.55, 0.55);
    imagefill($image, 0, 0, imagecolorallocate($image, $r, $g, $b));
    $light = imagecolorallocate($image, min(255, $r + 70), min(255, $g + 70), min(255, $b + 70));
    imagefilledellipse($image, 48, 36, 38, 38, $light);
    imagefilledellipse($image, 48, 98, 72, 60, $light);
    $dark = imagecolorallocate($image, intdiv($r, 3), intdiv($g, 3), intdiv($b, 3));
    imagestring($image, 3, 4, 2, $label ?? (string) $id, $dark);
    imagepng($image, "$folder/" . ($file ?? (string) $id) . '.png');
    imagedestroy($image);
}

function hsl_to_rgb(int $hue, float $saturation, float $lightness): array
{
    $c = (1 - abs(2 * $lightness - 1)) * $saturation;
    $x = $c * (1 - abs(fmod($hue / 60, 2) - 1));
    $m = $lightness - $c / 2;
    [$r, $g, $b] = match (intdiv($hue, 60)) {
        0 => [$c, $x, 0], 1 => [$x, $c, 0], 2 => [0, $c, $x],
        3 => [0, $x, $c], 4 => [$x, 0, $c], default => [$c, 0, $x],
    };
    return [(int) round(($r + $m) * 255), (int) round(($g + $m) * 255), (int) round(($b + $m) * 255)];
}
