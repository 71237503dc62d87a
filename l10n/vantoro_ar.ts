<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Vantoro</name>
    <message id="account">
        <source>Account</source>
        <translation>الحساب</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>إضافة قائمة تشغيل</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>الكل</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>نسبة العرض إلى الارتفاع</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>المسار الصوتي</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>تلقائي</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>تحديث البث المباشر والأفلام والمسلسلات تلقائيًا كل يومين</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>تحديث البث المباشر والأفلام والمسلسلات تلقائيًا كل يوم</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>تحديث البث المباشر والأفلام والمسلسلات تلقائيًا عند كل تشغيل</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>تلقائي</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>لا يمكنك حذف قائمة التشغيل التجريبية.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>لا يمكنك تعديل قائمة التشغيل التجريبية.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>طاقم التمثيل</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>إعادة البث</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>تغيير اللغة</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>تغيير قائمة التشغيل</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>اتصال</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>أنت تستخدم أحدث إصدار بالفعل</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>كلمة المرور الحالية غير صحيحة</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>يُرجى إدخال كلمة المرور الحالية</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>حذف قائمة التشغيل</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>اضغط «نعم» لحذف قائمة التشغيل أو «لا» للإلغاء</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>مفتاح الجهاز</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>تفعيل الترجمة</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>أدخل رابط M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>دليل البرامج</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>خروج</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>اضغط «نعم» للخروج من التطبيق أو «لا» للإلغاء.</translation>
    </message>
    <message id="expiration">
        <source>Expiration</source>
        <translation>تاريخ الانتهاء</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>المفضلة</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>البحث عن فيلم</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>إخفاء فئات البث المباشر</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>إخفاء فئات المسلسلات</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>نظام 12 ساعة</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>نظام 24 ساعة</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>المدة</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>ترتيب القنوات المباشرة</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>البث المباشر</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>عنوان MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>الأفلام</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>يُرجى إدخال كلمة مرور جديدة</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>لا توجد مسارات صوتية أو لم يكتمل تحميلها بعد</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>لا توجد ترجمة أو لم يكتمل تحميلها بعد</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vantoro مشغّل وسائط عام، ولا يتضمن أي محتوى أو قوائم تشغيل.</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>Vantoro لا يبيع قوائم تشغيل أو اشتراكات</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>إيقاف</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>فتح الموقع</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>الترتيب حسب تاريخ الإضافة</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>الترتيب حسب الرقم</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>الترتيب حسب التقييم</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>تعذّر تغيير كلمة مرور الرقابة الأبوية</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>الرقابة الأبوية</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>تم تغيير كلمة مرور الرقابة الأبوية بنجاح.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>يُرجى تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>أسفل اليسار</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>أسفل اليمين</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>موضع الصورة داخل الصورة</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>أعلى اليسار</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>أعلى اليمين</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>تشغيل</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>سرعة التشغيل</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>اضغط «نعم» لإيقاف التشغيل أو «لا» للإلغاء</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>تاريخ انتهاء قائمة التشغيل</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>اسم قائمة التشغيل</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>التقييم</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>شوهد مؤخرًا</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>إعادة التحميل</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>إزالة من المفضلة</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>متابعة</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>هل تريد متابعة التشغيل من حيث توقفت؟</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>متابعة المشاهدة</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>البحث في الفئات</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>البحث في القنوات</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>البحث في الأفلام</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>الموسم</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>اختر لون الخلفية</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>اختر لون الترجمة</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>المسلسلات</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>الترتيب من أ إلى ي</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>الترتيب من ي إلى أ</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>إيقاف التشغيل؟</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>تعديل قائمة التشغيل</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>خلفية الترجمة</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>لون الترجمة</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>حجم الترجمة</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>مسار الترجمة</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>إعدادات الترجمة</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>تنسيق الوقت</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>لإضافة قوائم التشغيل وإدارتها، استخدم البيانات التالية على الموقع</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>الإعلان الترويجي</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>غير معروف</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>التحديث الآن</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>مشاهدة الموسم</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
</context>
</TS>
