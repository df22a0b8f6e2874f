<?php
// The private instance's configuration, in place of Debian's (which reads /etc/wordpress). The
// instance's folder is the parent of this file's folder; its address comes from the environment
// that scripts/wordpress-site gives the server and the installer.
$nameart_root = dirname(__DIR__);
$nameart_home = getenv('NAMEART_WP_HOME') ?: 'http://127.0.0.1';

define('DB_NAME', 'wordpress');
define('DB_USER', 'wordpress');
define('DB_PASSWORD', 'nameart');
define('DB_HOST', 'localhost:' . $nameart_root . '/db.sock');
define('DB_CHARSET', 'utf8mb4');
define('DB_COLLATE', '');
$table_prefix = 'wp_';

// A throwaway site on the loopback: fixed keys are as good as any.
foreach (['AUTH', 'SECURE_AUTH', 'LOGGED_IN', 'NONCE'] as $nameart_key) {
    define($nameart_key . '_KEY', 'nameart-test-site-' . strtolower($nameart_key) . '-key');
    define($nameart_key . '_SALT', 'nameart-test-site-' . strtolower($nameart_key) . '-salt');
}

define('WP_HOME', $nameart_home);
define('WP_SITEURL', $nameart_home);
define('WP_CONTENT_DIR', __DIR__ . '/wp-content');
define('WP_CONTENT_URL', $nameart_home . '/wp-content');

// Offline and quiet: no calls out, no scheduled jobs calling back into the server, no updates.
define('WP_HTTP_BLOCK_EXTERNAL', true);
define('DISABLE_WP_CRON', true);
define('AUTOMATIC_UPDATER_DISABLED', true);
define('WP_AUTO_UPDATE_CORE', false);
define('WP_DEBUG', false);

require_once ABSPATH . 'wp-settings.php';
