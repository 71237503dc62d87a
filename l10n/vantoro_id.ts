<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Vantoro</name>
    <message id="account">
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Tambah Playlist</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Rasio Aspek</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Trek Audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Otomatis</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Perbarui TV Live, Film &amp; Serial otomatis setiap 2 hari</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Perbarui TV Live, Film &amp; Serial otomatis setiap hari</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Perbarui TV Live, Film &amp; Serial otomatis setiap kali dimuat</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Otomatis</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Playlist demo tidak dapat dihapus.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Playlist demo tidak dapat diedit.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Pemeran</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Tayangan Ulang</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Ganti Bahasa</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Ganti Playlist</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Konfirmasi Kata Sandi</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Hubungkan</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Versi saat ini sudah yang terbaru</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>Kata sandi saat ini salah</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Masukkan kata sandi Anda saat ini</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Hapus Playlist</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Klik Ya untuk menghapus playlist. Klik Tidak untuk membatalkan</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Kunci Perangkat</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Ubah</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Aktifkan Subtitle</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Masukkan M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Jadwal Acara</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>KELUAR</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Klik Ya untuk keluar dari aplikasi. Klik Tidak untuk membatalkan.</translation>
    </message>
    <message id="expiration">
        <source>Expiration</source>
        <translation>Berlaku hingga</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favorit</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Cari Film</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Sembunyikan Kategori Live</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Sembunyikan Kategori Serial</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Format 12 jam</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Format 24 jam</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Durasi</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Urutan Saluran Live</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV Live</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Alamat MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Film</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Kata Sandi Baru</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Masukkan kata sandi baru</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Tidak ada trek audio atau belum dimuat</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Tidak ada subtitle atau belum dimuat</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vantoro adalah pemutar media umum dan tidak menyediakan konten atau playlist apa pun.</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>Vantoro tidak menjual playlist atau langganan</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Mati</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Buka Situs Web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Urutkan berdasarkan waktu ditambahkan</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Urutkan berdasarkan nomor</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Urutkan berdasarkan rating</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Gagal mengubah kata sandi kontrol orang tua</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Kontrol Orang Tua</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>Kata sandi kontrol orang tua berhasil diubah.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Kata Sandi</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Konfirmasikan kata sandi baru</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Kata sandi tidak cocok</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Kiri Bawah</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Kanan Bawah</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posisi PiP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Kiri Atas</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Kanan Atas</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Kecepatan Putar</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Klik YA untuk menghentikan pemutaran. Klik TIDAK untuk membatalkan</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Tanggal Kedaluwarsa Playlist</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nama Playlist</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Penilaian</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Terakhir Ditonton</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Muat Ulang</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Hapus dari Favorit</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Lanjutkan</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Lanjutkan pemutaran dari posisi terakhir?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Lanjutkan Menonton</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Cari Kategori</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Cari Saluran</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Cari Film</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Musim</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Pilih Warna Latar</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Pilih Warna Subtitle</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Serial</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Urutkan A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Urutkan Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Hentikan Pemutaran?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Ubah Playlist</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Bawaan</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Latar Subtitle</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Warna Subtitle</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Ukuran Subtitle</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Trek Subtitle</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Pengaturan Subtitle</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Format Waktu</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Untuk menambah/mengelola playlist, gunakan data berikut di situs web</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Tidak Diketahui</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Perbarui Sekarang</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Tonton Musim Ini</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Ya</translation>
    </message>
</context>
</TS>
