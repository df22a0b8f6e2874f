<?php
// The display names of the test site's 250 members, the same on every install: Chinese names,
// Latin names with accents, plain ones, and names that HTML must escape (&, <, ' and ").
// A few names occur more than once, as they do on real sites.

function nameart_member_names(): array
{
    $surnames = ['王', '李', '张', '刘', '陈', '杨', '黄', '赵', '吴', '周', '徐', '孙', '马', '朱', '胡',
                 '郭', '何', '高', '林', '罗', '欧阳', '司马'];
    $given = ['伟', '芳', '娜', '秀英', '敏', '静', '丽', '强', '磊', '军', '洋', '勇', '艳', '杰', '娟',
              '涛', '明', '超', '秀兰', '霞', '平', '刚', '桂英', '晓东', '雨桐', '子涵', '浩然', '嘉怡'];
    $first = ['José', 'Zoë', 'François', 'Łukasz', 'Søren', 'Ana', 'Björn', 'Małgorzata', 'Chloé',
              'İlker', 'Renée', 'Jürgen', 'Ñuño', 'Ådne', 'Íñigo', 'Mário', 'Dagný', 'Đorđe',
              'Anaïs', 'Grégoire'];
    $last = ['Álvarez', 'Brontë', 'Dupré', 'Wójcik', 'Kierkegård', 'Muñoz', 'Ångström', 'Żak',
             'Lefèvre', 'Çelik', 'Côté', 'Groß', 'Peña', 'Dvořák', 'Núñez', 'Şahin', 'Þórsson',
             'Nørgaard', 'Šimůnek', 'Ó Ceallaigh'];
    $plain = ['Alice Smith', 'Bob Jones', 'Carol White', 'Dave Brown', 'Eve Taylor', 'Frank Miller',
              'Grace Lee', 'Heidi Klum', 'Ivan Petrov', 'Judy Garland'];
    $escaped = [
        'Tom & Jerry', 'Ben & Jerry\'s', 'O\'Brien', 'Dwayne "The Rock" Johnson', 'a<b',
        'x < y & z', '<3 Kate', 'Marie-Thérèse d\'Arc', '王 & 李', '"Quoted" Name', 'AT&T Support',
        'Rock & Roll <3', '\'Single\' Quotes', 'Fish & Chips 炸鱼', 'Q&A 问答', '1 < 2',
    ];

    $names = [];
    for ($i = 0; count($names) < 110; $i++) {
        $names[] = $surnames[$i % count($surnames)] . $given[(intdiv($i, count($surnames)) * 5 + $i) % count($given)];
    }
    for ($i = 0; count($names) < 200; $i++) {
        $names[] = $first[$i % count($first)] . ' ' . $last[($i * 3 + intdiv($i, 20)) % count($last)];
    }
    $names = array_merge($names, $plain, $escaped);
    // Duplicates of names already there, Chinese, Latin and escaped ones alike.
    foreach ([0, 1, 2, 110, 111, 200, 210, 211] as $k) {
        $names[] = $names[$k];
    }
    for ($i = 0; count($names) < 250; $i++) {
        $names[] = $first[($i * 7) % count($first)] . ' ' . $surnames[$i % count($surnames)];
    }
    // Mixed into one list, the same order every time.
    $order = array_keys($names);
    usort($order, fn ($a, $b) => (($a * 97) % 251) <=> (($b * 97) % 251));
    return array_map(fn ($k) => $names[$k], $order);
}
