<?php
// The test site's community: comments on its published posts, the same on every install for
// the same counts. Guests with one to dozens of approved comments each, members who comment,
// pending, spam and trashed comments, a pingback and a trackback, guests who left no e-mail
// address, one e-mail address written in other case and with spaces around it, and hostile
// names and addresses (markup, javascript: and data: links). Rows go in with a few large
// statements, so twenty thousand comments take seconds, not minutes.
//
// nameart_seed_comments() replaces every comment but WordPress's own first one (an approved
// comment by the guest "A WordPress Commenter") and returns the counts and the commenters who
// are not members, in the order a reader of the site should list them: the most approved
// comments first, at equal counts the one whose first approved comment is older.

function nameart_seed_comments(int $approved, int $commenters): array
{
    global $wpdb;
    $wpdb->query("DELETE FROM {$wpdb->comments} WHERE comment_ID > 1");
    $wpdb->query("DELETE FROM {$wpdb->commentmeta} WHERE comment_id > 1");
    $wpdb->query("ALTER TABLE {$wpdb->comments} AUTO_INCREMENT = 2");

    $posts = array_map('intval', get_posts([
        'post_type' => 'post', 'post_status' => 'publish', 'numberposts' => -1,
        'orderby' => 'ID', 'order' => 'ASC', 'fields' => 'ids',
    ]));
    $rows = [];
    // The fixed cases first: their comments are spread over the whole time line below.
    foreach (nameart_special_comments() as $comment) {
        $rows[] = $comment;
    }
    $special = count(array_filter($rows, fn ($c) => $c['approved'] === '1' && $c['type'] === 'comment'));
    foreach (nameart_guest_comments(max(0, $approved - $special - 1), $commenters) as $comment) {
        $rows[] = $comment;
    }
    // A stable mix: guests' comments interleave as they would on a real blog.
    $order = array_keys($rows);
    usort($order, fn ($a, $b) => (($a * 7919) % 100003) <=> (($b * 7919) % 100003));
    $values = [];
    $time = strtotime('2024-01-01 08:00:00 UTC');
    foreach ($order as $n => $k) {
        $c = $rows[$k];
        $gmt = gmdate('Y-m-d H:i:s', $time + 60 * $n);
        $values[] = $wpdb->prepare(
            '(%d, %s, %s, %s, %s, %s, %s, %s, %s, %s, %d)',
            $posts[$n % count($posts)], $c['name'], $c['email'], $c['url'], '127.0.0.1',
            $gmt, $gmt, $c['content'] ?? "Comment $n.", $c['approved'], $c['type'], $c['user'] ?? 0);
        if (count($values) === 500) {
            nameart_insert_comments($values);
            $values = [];
        }
    }
    nameart_insert_comments($values);
    $wpdb->query("UPDATE {$wpdb->posts} p SET comment_count = (SELECT COUNT(*) FROM
        {$wpdb->comments} c WHERE c.comment_post_ID = p.ID AND c.comment_approved = '1')");
    return nameart_expected_commenters();
}

function nameart_insert_comments(array $values): void
{
    global $wpdb;
    if (!$values) {
        return;
    }
    $wpdb->query("INSERT INTO {$wpdb->comments} (comment_post_ID, comment_author,
        comment_author_email, comment_author_url, comment_author_IP, comment_date, comment_date_gmt,
        comment_content, comment_approved, comment_type, user_id) VALUES " . implode(',', $values));
}

function nameart_comment(string $name, string $email, string $url, array $more = []): array
{
    // The union keeps the left side's keys: what is given wins over the defaults.
    return $more + ['name' => $name, 'email' => $email, 'url' => $url, 'approved' => '1',
                    'type' => 'comment'];
}

// The cases a reader must tell apart, each a few comments.
function nameart_special_comments(): array
{
    $rows = [];
    $repeat = function (int $times, array $comment) use (&$rows) {
        for ($i = 0; $i < $times; $i++) {
            $rows[] = $comment;
        }
    };
    // Members who comment are those members, whatever name they sign with.
    foreach (get_users(['role' => 'subscriber', 'number' => 12, 'orderby' => 'ID']) as $i => $user) {
        $repeat(1 + $i % 3, nameart_comment($user->display_name, $user->user_email, '',
            ['user' => $user->ID]));
    }
    // One address, written three ways: one guest, named as on the latest comment.
    $rows[] = nameart_comment('Case Guest', 'Case.Guest@Example.test', 'http://case.example/');
    $rows[] = nameart_comment('case guest', ' case.guest@example.TEST ', 'http://case.example/');
    $rows[] = nameart_comment('CASE GUEST', 'CASE.GUEST@EXAMPLE.TEST', 'http://case.example/');
    // No address: one guest per name and web address.
    $repeat(3, nameart_comment('Anonymous', '', 'http://anon.example/'));
    $repeat(2, nameart_comment('Anonymous', '', ''));
    $rows[] = nameart_comment('Anonymous', '', 'https://other-anon.example/');
    // Hostile names and addresses: none of these addresses may become a link but https and http.
    $rows[] = nameart_comment('<script>alert("name")</script>', 'script@hostile.test', 'javascript:alert(1)');
    $rows[] = nameart_comment('"><img src=x onerror=alert(1)>', 'img@hostile.test', 'data:text/html,<b>x</b>');
    $rows[] = nameart_comment('Tom & Jerry\'s <b>bold</b>', 'tom@hostile.test', 'https://tom.example/?a=1&b="2"');
    $rows[] = nameart_comment('FTP Guest', 'ftp@hostile.test', 'ftp://files.example/');
    $rows[] = nameart_comment('Upper Script', 'upper@hostile.test', 'JavaScript:alert(2)');
    $rows[] = nameart_comment('Spaced URL', 'spaced@hostile.test', ' http://spaces.example/ ');
    $rows[] = nameart_comment('王 & 李 <i>', 'wangli@hostile.test', 'http://王李.example/');
    // Comments that are not approved, and mentions that are not comments: no one of these is a
    // friend, unless an approved comment of theirs makes them one.
    $repeat(5, nameart_comment('Pending Only', 'pending@guests.test', '', ['approved' => '0']));
    $repeat(5, nameart_comment('Spam Bot', 'spam@bots.test', 'http://spam.example/', ['approved' => 'spam']));
    $repeat(3, nameart_comment('Trashed Guest', 'trash@guests.test', '', ['approved' => 'trash']));
    $rows[] = nameart_comment('Some Blog', '', 'http://blog.example/p/1', ['type' => 'pingback']);
    $rows[] = nameart_comment('Other Blog', '', 'http://other.example/t', ['type' => 'trackback']);
    // A guest with one pending comment beside an approved one is a friend of one comment.
    $rows[] = nameart_comment('Half Approved', 'half@guests.test', '');
    $rows[] = nameart_comment('Half Approved', 'half@guests.test', '', ['approved' => '0']);
    return $rows;
}

// count comments by guests who each leave one to dozens of them: a long tail of one or two, a
// few who talk a lot.
function nameart_guest_comments(int $count, int $guests): array
{
    $guests = max(1, min($guests, $count));
    $names = nameart_guest_names();
    $share = array_fill(0, $guests, 1);
    $left = $count - $guests;
    $weights = [];
    for ($i = 0; $i < $guests; $i++) {
        $weights[$i] = 1.0 / ($i % 97 + 1);
    }
    $sum = array_sum($weights);
    for ($i = 0; $i < $guests && $left > 0; $i++) {
        // Dozens at the most: the rest goes round one by one.
        $extra = min($left, 47, (int) floor(($count - $guests) * $weights[$i] / $sum));
        $share[$i] += $extra;
        $left -= $extra;
    }
    for ($i = 0; $left > 0; $i = ($i + 1) % $guests, $left--) {
        $share[$i]++;
    }
    $rows = [];
    foreach ($share as $i => $times) {
        $number = sprintf('%05d', $i + 1);
        $name = $names[$i % count($names)] . ($i >= count($names) ? ' ' . intdiv($i, count($names)) : '');
        $url = $i % 3 === 2 ? '' : "http://guest$number.example/";
        for ($k = 0; $k < $times; $k++) {
            $rows[] = nameart_comment($name, "guest$number@guests.test", $url);
        }
    }
    return $rows;
}

function nameart_guest_names(): array
{
    $family = ['赵', '钱', '孙', '李', '周', '吴', '郑', '王', '冯', '陈', '褚', '卫', '蒋', '沈', '韩', '杨'];
    $given = ['小明', '丽华', '建国', '思远', '雨萱', '一鸣', '若曦', '子轩', '梓涵', '天佑', '欣怡', '博文'];
    $latin = ['Ana Lima', 'Ben Carter', 'Chloé Martin', 'Dmitri Ivanov', 'Elif Yılmaz', 'Finn Murphy',
              'Giulia Rossi', 'Hana Novák', 'Ines Ferreira', 'Jonas Weiß', 'Kofi Mensah', 'Lena Berg'];
    $names = [];
    foreach ($family as $f) {
        foreach ($given as $g) {
            $names[] = $f . $g;
        }
    }
    return array_merge($names, $latin);
}

// The commenters who are not members, as the site holds them now, in the order a reader should
// list them. One person is one friend: a member by account, a guest by e-mail address without
// case and surrounding spaces, a guest without one by name and web address.
function nameart_expected_commenters(): array
{
    global $wpdb;
    $rows = $wpdb->get_results("SELECT comment_ID, comment_author, comment_author_email,
        comment_author_url, user_id FROM {$wpdb->comments}
        WHERE comment_approved = '1' AND comment_type = 'comment' ORDER BY comment_ID", ARRAY_A);
    $people = [];
    foreach ($rows as $row) {
        if ((int) $row['user_id'] > 0) {
            continue;
        }
        $email = strtolower(trim($row['comment_author_email']));
        $key = $email !== '' ? "email:$email" : 'name:' . $row['comment_author'] . "\n" . $row['comment_author_url'];
        $people[$key] ??= ['first' => (int) $row['comment_ID'], 'count' => 0];
        $people[$key]['count']++;
        $people[$key]['last'] = $row;
    }
    uasort($people, fn ($a, $b) => [$b['count'], $a['first']] <=> [$a['count'], $b['first']]);
    return array_values(array_map(fn ($p) => [
        'count' => $p['count'], 'first' => $p['first'], 'last' => (int) $p['last']['comment_ID'],
        'name' => $p['last']['comment_author'], 'url' => $p['last']['comment_author_url'],
    ], $people));
}

// Run on its own: php comments.php DIR APPROVED COMMENTERS, against an instance whose database
// server is running; writes DIR/commenters.tsv and prints the counts.
if (PHP_SAPI === 'cli' && realpath($argv[0] ?? '') === __FILE__) {
    if ($argc !== 4) {
        fwrite(STDERR, "usage: comments.php DIR APPROVED COMMENTERS\n");
        exit(2);
    }
    $root = rtrim($argv[1], '/');
    $home = getenv('NAMEART_WP_HOME') ?: 'http://127.0.0.1';
    $_SERVER['HTTP_HOST'] = parse_url($home, PHP_URL_HOST) . ':' . (parse_url($home, PHP_URL_PORT) ?: 80);
    $_SERVER['REQUEST_URI'] = '/';
    define('ABSPATH', "$root/site/");
    require ABSPATH . 'wp-load.php';
    nameart_write_commenters($root, nameart_seed_comments((int) $argv[2], (int) $argv[3]));
}

function nameart_write_commenters(string $root, array $commenters): void
{
    global $wpdb;
    $tsv = '';
    foreach ($commenters as $c) {
        $tsv .= implode("\t", [$c['count'], $c['first'], $c['last'],
            str_replace(["\t", "\n"], ' ', $c['name']), str_replace(["\t", "\n"], ' ', $c['url'])]) . "\n";
    }
    file_put_contents("$root/commenters.tsv", $tsv);
    $approved = (int) $wpdb->get_var("SELECT COUNT(*) FROM {$wpdb->comments}
        WHERE comment_approved = '1' AND comment_type = 'comment'");
    file_put_contents("$root/comments", sprintf("comments: %d approved by %d commenters\n",
        $approved, count($commenters)));
}
