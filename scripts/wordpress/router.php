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
// A blog in a sub-folder (NAMEART_WP_HOME ends in a path): only addresses under it are the
// site's; its files are found without the folder, and WordPress sees the addresses whole.
$folder = rtrim(parse_url(getenv('NAMEART_WP_HOME') ?: '', PHP_URL_PATH) ?? '', '/');
if ($folder !== '') {
    if ($path !== $folder && !str_starts_with($path, "$folder/")) {
        http_response_code(404);
        echo "Not found: the blog is under $folder/\n";
        return true;
    }
    $path = substr($path, strlen($folder)) ?: '/';
}
if (is_dir(ABSPATH . ltrim($path, '/'))) {
    $path = rtrim($path, '/') . '/index.php';
}
$file = ABSPATH . ltrim($path, '/');
if (is_file($file) && !str_ends_with($file, '.php')) {
    if ($folder === '') {
        return false; // scripts, styles, images: the built-in server sends them as they are
    }
    // The built-in server would look for them under the folder: sent from here instead.
    $types = ['css' => 'text/css', 'js' => 'text/javascript', 'png' => 'image/png',
              'svg' => 'image/svg+xml', 'gif' => 'image/gif', 'jpg' => 'image/jpeg',
              'woff2' => 'font/woff2', 'woff' => 'font/woff', 'json' => 'application/json'];
    header('Content-Type: ' . ($types[strtolower(pathinfo($file, PATHINFO_EXTENSION))]
        ?? (mime_content_type($file) ?: 'application/octet-stream')));
    header('Content-Length: ' . filesize($file));
    readfile($file);
    return true;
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
$_SERVER['SCRIPT_NAME'] = $folder . $path;
$_SERVER['PHP_SELF'] = $folder . $path . ($_SERVER['PATH_INFO'] ?? '');
$_SERVER['SCRIPT_FILENAME'] = $file;
chdir(dirname($file));
require $file;
