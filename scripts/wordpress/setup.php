<?php
// Configures a started copy of the test site (its database running, its web server not yet):
// activates the plugins that start copied into wp-content/plugins and turns Two Factor's e-mail
// codes on for an account.
//
//     NAMEART_WP_HOME=URL php setup.php DIR [--plugin NAME]... [--two-factor USER]

$root = rtrim($argv[1] ?? '', '/');
if ($root === '') {
    fwrite(STDERR, "usage: setup.php DIR [--plugin NAME]... [--two-factor USER]\n");
    exit(2);
}
$home = getenv('NAMEART_WP_HOME');
$_SERVER['HTTP_HOST'] = parse_url($home, PHP_URL_HOST) . ':' . (parse_url($home, PHP_URL_PORT) ?: 80);
$_SERVER['REQUEST_URI'] = '/';
$_SERVER['SERVER_PROTOCOL'] = 'HTTP/1.1';
define('ABSPATH', "$root/site/");
require ABSPATH . 'wp-load.php';
require_once ABSPATH . 'wp-admin/includes/plugin.php';

for ($i = 2; $i < $argc; $i += 2) {
    $value = $argv[$i + 1] ?? '';
    if ($argv[$i] === '--plugin') {
        $result = activate_plugin("$value/$value.php");
        if (is_wp_error($result)) {
            fwrite(STDERR, "$value: " . $result->get_error_message() . "\n");
            exit(1);
        }
    } elseif ($argv[$i] === '--two-factor') {
        $user = get_user_by('login', $value);
        if (!$user) {
            fwrite(STDERR, "--two-factor: no account $value\n");
            exit(1);
        }
        update_user_meta($user->ID, '_two_factor_enabled_providers', ['Two_Factor_Email']);
        update_user_meta($user->ID, '_two_factor_provider', 'Two_Factor_Email');
    }
}
