<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Vantoro</name>
    <message id="account">
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Додати плейлист</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Усі</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Співвідношення сторін</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудіодоріжка</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Авто</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Автооновлення ТБ-каналів, фільмів і серіалів раз на 2 дні</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Автооновлення ТБ-каналів, фільмів і серіалів щодня</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Автооновлення ТБ-каналів, фільмів і серіалів під час кожного запуску</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Автооновлення</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Демо-плейлист не можна видалити.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Демо-плейлист не можна редагувати.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>У ролях</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Архів</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Змінити мову</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Змінити плейлист</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Підтвердження пароля</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Підключитися</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>У вас уже найновіша версія</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Поточний пароль неправильний</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Введіть поточний пароль</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Видалити плейлист</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Натисніть «Так», щоб видалити плейлист, або «Ні», щоб скасувати</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ключ пристрою</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Редагувати</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Увімкнути субтитри</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Введіть M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Телепрограма</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ВИХІД</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Натисніть «Так», щоб вийти з додатка, або «Ні», щоб скасувати.</translation>
    </message>
    <message id="expiration">
        <source>Expiration</source>
        <translation>Діє до</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Обране</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Знайти фільм</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Приховати категорії ТБ-каналів</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Приховати категорії серіалів</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-годинний формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-годинний формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Тривалість</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Сортування ТБ-каналів</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>Прямий ефір</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC-адреса</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Фільми</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Новий пароль</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Введіть новий пароль</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Аудіодоріжок немає або вони ще завантажуються</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Субтитрів немає або вони ще завантажуються</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vantoro — це універсальний медіаплеєр, який не містить жодного контенту чи плейлистів.</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>Vantoro не продає плейлисти й підписки</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Вимкнено</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Відкрити сайт</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>За датою додавання</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>За номером</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>За рейтингом</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Не вдалося змінити батьківський пароль</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Батьківський контроль</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Батьківський пароль успішно змінено.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Підтвердьте новий пароль</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Паролі не збігаються</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Внизу ліворуч</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Внизу праворуч</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Розташування PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Угорі ліворуч</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Угорі праворуч</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Дивитися</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Швидкість відтворення</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Натисніть «ТАК», щоб зупинити відтворення, або «НІ», щоб скасувати</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Термін дії плейлиста</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Назва плейлиста</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Рейтинг</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Нещодавно переглянуті</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Перезавантажити</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Видалити з обраного</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Продовжити</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Продовжити перегляд із місця зупинки?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Продовжити перегляд</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Пошук категорії</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Пошук каналів</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Пошук фільмів</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Виберіть колір фону</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Виберіть колір субтитрів</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Серіали</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Від А до Я</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Від Я до А</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Зупинити відтворення?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Редагувати плейлист</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>За замовчуванням</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Фон субтитрів</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Колір субтитрів</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Розмір субтитрів</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Субтитри</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Налаштування субтитрів</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат часу</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Щоб додавати плейлисти й керувати ними, введіть на сайті такі дані</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трейлер</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Оновити зараз</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Дивитися сезон</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Так</translation>
    </message>
</context>
</TS>
