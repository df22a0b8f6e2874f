<?php
// WordPress's paragraph filter, as a classic post goes through it when it is shown, over
// standard input, without a site: for tests of pages written for the classic editor.
//
//     php autop.php WORDPRESS_FOLDER < page.html

if ($argc !== 2) {
    fwrite(STDERR, "usage: autop.php WORDPRESS_FOLDER\n");
    exit(2);
}
define('ABSPATH', rtrim($argv[1], '/') . '/');
define('WPINC', 'wp-includes');
require ABSPATH . WPINC . '/plugin.php';
require ABSPATH . WPINC . '/formatting.php';
echo wpautop(stream_get_contents(STDIN));
