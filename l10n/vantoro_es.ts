<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Vantoro</name>
    <message id="account">
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Añadir lista</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Relación de aspecto</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Pista de audio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Actualizar automáticamente canales, películas y series cada 2 días</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Actualizar automáticamente canales, películas y series cada día</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Actualizar automáticamente canales, películas y series en cada carga</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Actualización automática</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>No se puede eliminar la lista de demostración.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>No se puede editar la lista de demostración.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Reparto</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>TV a la carta</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Cambiar idioma</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Cambiar lista</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar contraseña</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Ya tienes la versión más reciente</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>La contraseña actual no es correcta</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Introduce tu contraseña actual</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>Eliminar lista</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>Pulsa Sí para eliminar la lista o No para cancelar.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Clave del dispositivo</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Activar subtítulos</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Introduce el enlace M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Guía de TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>SALIR</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Pulsa Sí para salir de la aplicación o No para cancelar.</translation>
    </message>
    <message id="expiration">
        <source>Expiration</source>
        <translation>Caducidad</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoritos</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Buscar película</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ocultar categorías de TV</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Ocultar categorías de series</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>Formato de 12 horas</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>Formato de 24 horas</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>Duración</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Orden de los canales</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV en directo</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Dirección MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Películas</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nueva contraseña</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Introduce una nueva contraseña</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>No</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>No hay pistas de audio o aún se están cargando</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>No hay subtítulos o aún se están cargando</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Vantoro es un reproductor multimedia genérico y no incluye ningún contenido ni lista de reproducción.</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>Vantoro no vende listas de reproducción ni suscripciones</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Abrir sitio web</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ordenar por fecha de incorporación</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ordenar por número</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ordenar por valoración</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>No se ha podido cambiar la contraseña del control parental</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Control parental</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>La contraseña del control parental se ha cambiado correctamente.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Confirma la nueva contraseña</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>Las contraseñas no coinciden</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posición de la imagen en imagen</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Reproducir</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Velocidad de reproducción</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Pulsa SÍ para salir de la reproducción o NO para cancelar.</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Fecha de caducidad de la lista</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nombre de la lista</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Valoración</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Vistos recientemente</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Recargar</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Quitar de favoritos</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>¿Reanudar la reproducción donde la dejaste?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Seguir viendo</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Buscar categoría</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Buscar canales</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Buscar películas</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Elegir color de fondo</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Elegir color de los subtítulos</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Series</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ordenar de la A a la Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ordenar de la Z a la A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>¿Detener la reproducción?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Editar lista</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Fondo de los subtítulos</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Color de los subtítulos</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Tamaño de los subtítulos</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Pista de subtítulos</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Ajustes de subtítulos</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formato de hora</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Para añadir o gestionar tus listas, introduce estos datos en el sitio web</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Tráiler</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Actualizar ahora</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>Ver temporada</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
</TS>
