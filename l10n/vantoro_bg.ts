<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg">
<context>
    <name>Vantoro</name>
    <message id="account">
        <source>Account</source>
        <translation>Акаунт</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Добави плейлист</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Всички</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Съотношение на страните</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Аудио писта</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Автоматично</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Автоматично обновяване на каналите на живо, филмите и сериалите на всеки 2 дни</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Автоматично обновяване на каналите на живо, филмите и сериалите всеки ден</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Автоматично обновяване на каналите на живо, филмите и сериалите при всяко стартиране</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Автоматично обновяване</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Демо плейлистът не може да бъде изтрит.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Демо плейлистът не може да бъде редактиран.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Актьори</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Архив</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Смяна на езика</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Смяна на плейлиста</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Потвърждение на паролата</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Свързване</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Вече използвате най-новата версия</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Текущата парола е грешна</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Въведете текущата си парола</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Изтрий</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Изтриване на плейлист</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Натиснете „Да“, за да изтриете плейлиста, или „Не“, за да откажете</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Ключ на устройството</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Редактирай</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Включи субтитрите</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Въведете M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>ТВ програма</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ИЗХОД</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Натиснете „Да“, за да излезете от приложението, или „Не“, за да откажете.</translation>
    </message>
    <message id="expiration">
        <source>Expiration</source>
        <translation>Валиден до</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Любими</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Намери филма</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Скриване на категориите на живо</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Скриване на категориите сериали</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>12-часов формат</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>24-часов формат</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Език</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Продължителност</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Подреждане на каналите на живо</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>ТВ на живо</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>MAC адрес</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Филми</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Нова парола</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Въведете нова парола</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Не</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Няма аудио писти или все още се зареждат</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Няма субтитри или все още се зареждат</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vantoro е универсален медиен плейър и не съдържа никакво съдържание или плейлисти.</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>Vantoro не продава плейлисти или абонаменти</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Изключено</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Отвори уебсайта</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Подреди по дата на добавяне</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Подреди по номер</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Подреди по рейтинг</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Неуспешна смяна на родителската парола</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Родителски контрол</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Родителската парола е сменена успешно.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Парола</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Потвърдете новата парола</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Паролите не съвпадат</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Долу вляво</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Долу вдясно</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Позиция на PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Горе вляво</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Горе вдясно</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Пусни</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Скорост на възпроизвеждане</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Натиснете „ДА“, за да спрете възпроизвеждането, или „НЕ“, за да откажете</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Дата на изтичане на плейлиста</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Име на плейлиста</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Рейтинг</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Наскоро гледани</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Презареди</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Премахни от любими</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Продължи</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Да продължи ли гледането от мястото, където спряхте?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Продължи гледането</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Търсене</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Търсене на категория</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Търсене на канали</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Търсене на филми</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Сезон</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Изберете цвят на фона</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Изберете цвят на субтитрите</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Сериали</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Подреди А-Я</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Подреди Я-А</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Да се спре ли възпроизвеждането?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Редактиране на плейлист</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>По подразбиране</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Фон на субтитрите</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Цвят на субтитрите</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Размер на субтитрите</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Субтитри</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Настройки на субтитрите</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Формат на часа</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>За да добавяте и управлявате плейлисти, въведете следните данни в уебсайта</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Трейлър</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Актуализирай сега</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Гледай сезона</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
</TS>
