<?php
// Every request of the private site passes here (PHP's built-in server runs it first). WordPress
// itself stays in Debian's folder; site/ beside this file holds links to it, this instance's
// wp-config.php and wp-content. ABSPATH is fixed here, before WordPress's own scripts would
// take it from their real folder and read Debian's configuration from /etc.
define('ABSPATH', __DIR__ . '/site/');

$path = rawurldecode(parse_url($_SERVER['REQUEST_URI'], PHP_URL_PATH) ?? '/');
if (str_contains($path, '/..') || str_contains($path, "\0")) {
    http_response_code(400);
    return true;
}
if (is_dir(ABSPATH . ltrim($path, '/'))) {
    $path = rtrim($path, '/') . '/index.php';
}
$file = ABSPATH . ltrim($path, '/');
if (is_file($file) && !str_ends_with($file, '.php')) {
    return false; // scripts, styles, images: the built-in server sends them as they are
}
if (!is_file($file)) {
    // "/index.php/author/x/" style addresses keep their script; everything else is WordPress's
    // front page script, which answers its own "not found".
    if (preg_match('#^(.*?\.php)(/.*)$#', $path, $m) && is_file(ABSPATH . ltrim($m[1], '/'))) {
        $path = $m[1];
        $_SERVER['PATH_INFO'] = $m[2];
    } else {
        $path = '/index.php';
    }
    $file = ABSPATH . ltrim($path, '/');
}
$_SERVER['SCRIPT_NAME'] = $path;
$_SERVER['PHP_SELF'] = $path . ($_SERVER['PATH_INFO'] ?? '');
$_SERVER['SCRIPT_FILENAME'] = $file;
chdir(dirname($file));
require $file;
