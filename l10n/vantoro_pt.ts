<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>Vantoro</name>
    <message id="account">
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>Adicionar lista</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>Proporção da imagem</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>Faixa de áudio</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>Automático</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>Atualizar automaticamente canais, filmes e séries a cada 2 dias</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>Atualizar automaticamente canais, filmes e séries todos os dias</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>Atualizar automaticamente canais, filmes e séries em cada carregamento</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>Atualização automática</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>Não é possível eliminar a lista de demonstração.</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>Não é possível editar a lista de demonstração.</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>Elenco</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>Programas anteriores</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>Mudar de idioma</translation>
    </message>
    <message id="change_playlist">
        <source>Change Playlist</source>
        <translation>Mudar de lista</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>Confirmar palavra-passe</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>Ligar</translation>
    </message>
    <message id="current_is_latest_version">
        <source>Curent version is already the latest version</source>
        <translation>Já tem a versão mais recente</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>A palavra-passe atual está incorreta</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>Introduza a sua palavra-passe atual</translation>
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
        <translation>Clique em Sim para eliminar a lista ou em Não para cancelar.</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>Chave do dispositivo</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>Ativar legendas</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>Introduza a ligação M3U</translation>
    </message>
    <message id="epg">
        <source>Epg</source>
        <translation>Guia TV</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>SAIR</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>Clique em Sim para sair da aplicação ou em Não para cancelar.</translation>
    </message>
    <message id="expiration">
        <source>Expiration</source>
        <translation>Validade</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>Favoritos</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>Procurar filme</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>Ocultar categorias de TV</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>Ocultar categorias de séries</translation>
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
        <translation>Duração</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>Ordenação dos canais</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>TV em direto</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>Endereço MAC</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>Filmes</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>Nova palavra-passe</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>Introduza uma nova palavra-passe</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>Sem faixas de áudio ou ainda a carregar</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>Sem legendas ou ainda a carregar</translation>
    </message>
    <message id="notification_body">
        <source>Vantoro is General Media Player and it doesnt include any content or playlists.</source>
        <translation>O Vantoro é um leitor multimédia genérico e não inclui quaisquer conteúdos nem listas de reprodução.</translation>
    </message>
    <message id="notification_title">
        <source>Vantoro doesnt sell playlist or subscriptions</source>
        <translation>O Vantoro não vende listas de reprodução nem subscrições</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>Abrir o site</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>Ordenar por data de adição</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>Ordenar por número</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>Ordenar por classificação</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>Não foi possível alterar a palavra-passe do controlo parental</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>Controlo parental</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>A palavra-passe do controlo parental foi alterada com sucesso.</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>Palavra-passe</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>Confirme a nova palavra-passe</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>As palavras-passe não coincidem</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>Canto inferior esquerdo</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>Canto inferior direito</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>Posição da imagem na imagem</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>Canto superior esquerdo</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>Canto superior direito</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>Reproduzir</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>Velocidade de reprodução</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>Clique em SIM para sair da reprodução ou em NÃO para cancelar.</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>Data de validade da lista</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>Nome da lista</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>Classificação</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>Vistos recentemente</translation>
    </message>
    <message id="reload">
        <source>Reload</source>
        <translation>Recarregar</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>Remover dos favoritos</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>Retomar a reprodução a partir da última posição?</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>Continuar a ver</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>Pesquisar categoria</translation>
    </message>
    <message id="search_channels">
        <source>Search Channels</source>
        <translation>Pesquisar canais</translation>
    </message>
    <message id="search_movies">
        <source>Search Movies</source>
        <translation>Pesquisar filmes</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>Temporada</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>Escolher a cor de fundo</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>Escolher a cor das legendas</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>Séries</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>Definições</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>Ordenar de A a Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>Ordenar de Z a A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>Parar a reprodução?</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>Editar lista</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>Predefinido</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>Fundo das legendas</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>Cor das legendas</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>Tamanho das legendas</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>Faixa de legendas</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>Definições de legendas</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>Formato da hora</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>Para adicionar ou gerir as listas, utilize os seguintes dados no site</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>Trailer</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>Atualizar agora</translation>
    </message>
    <message id="version">
        <source>Version</source>
        <translation>Versão</translation>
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
        <translation>Sim</translation>
    </message>
</context>
</TS>
