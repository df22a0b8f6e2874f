<?php
/**
 * Plugin Name: nameart login question
 * Description: A test plugin: the login form asks one more required question about a picture
 * it shows, as the login captcha and security-question plugins do. The password alone is
 * refused; the answer "blue" with it signs in.
 * License: GPL-3.0-or-later
 */

add_action('login_form', function () {
    echo '<p><img id="nameart_picture" src="' . esc_url(includes_url('images/w-logo-blue.png'))
        . '" alt="" width="80" height="80" /></p>'
        . '<p><label for="nameart_answer">What colour is the sky?</label>'
        . '<input type="text" name="nameart_answer" id="nameart_answer" class="input" required'
        . ' autocomplete="off" /></p>';
});

// Runs after the password check: a right password without the answer is still refused.
add_filter('authenticate', function ($user) {
    if (!($user instanceof WP_User) || !isset($_POST['log'])) {
        return $user;
    }
    if (strtolower(trim($_POST['nameart_answer'] ?? '')) !== 'blue') {
        return new WP_Error('nameart_question', '<strong>Error:</strong> The answer to the question is wrong.');
    }
    return $user;
}, 100);
