"""Spanish (Spain): the words of every picture and every spoken line, for a young child.

Keys are the English texts as the groups write them (one line each); the words are said, not
translated word for word. A spoken line must fit the time the game gives it (its `speech`
statement in the name tables; tests/assets/speech_fits.py measures it).
"""
NAME = "Español"
VOICE = "es"

LINES = {
    # The main menu and the map
    "Welcome to Twirl Gala!": "¡Bienvenida a Twirl Gala!",
    "Play!": "¡A jugar!",
    "More Fun": "Más juegos",
    "Loading...": "Cargando…",
    "Pick a house!": "¡Elige una casa!",
    "Hi! Welcome to Twirl Gala!": "¡Hola! ¡Bienvenida a Twirl Gala!",
    "Tap a house to play!": "¡Toca una casa para jugar!",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "¡Ropa, spa, maquillaje, fotos, comida y un espectáculo de baile!",
    "Watch a video to open the stage!": "¡Mira un vídeo para abrir el escenario!",
    # Praise
    "Wow!": "¡Guau!",
    "So pretty!": "¡Qué bonito!",
    "Beautiful!": "¡Precioso!",
    "Gorgeous!": "¡Divina!",
    "Lovely!": "¡Qué mona!",
    "Amazing!": "¡Increíble!",
    "Perfect!": "¡Perfecta!",
    "Stunning!": "¡Guapísima!",
    "Cool!": "¡Genial!",
    "Yay!": "¡Yupi!",
    "Awesome!": "¡Fantástico!",
    "I love it!": "¡Me encanta!",
    "Congratulations!": "¡Enhorabuena!",
    "Level Complete!": "¡Nivel superado!",
    "You're a Star!": "¡Eres una estrella!",
    # Dress-up
    "Fitting Room": "Probador",
    "Done": "Listo",
    "Pick a dress and drag it onto me!": "¡Elige un vestido y arrástralo hasta mí!",
    "Now add sparkles!": "¡Ahora, los complementos!",
    "Let's dress up!": "¡A probar vestidos!",
    "Here you go!": "¡Toma, para ti!",
    "Ta-da!": "¡Tachán!",
    "How do I look?": "¿Cómo me queda?",
    # Spa
    "Hair style": "Peinado",
    "Welcome to the spa! Let's pamper her.": "¡Bienvenida al spa! Vamos a mimarla.",
    "Now put on the mask!": "¡Ahora, ponle la mascarilla!",
    "Ooh, that feels so fresh!": "¡Oh, qué fresquito!",
    "Dry her face with the towel.": "Sécale la cara con la toalla.",
    "Now dry her hair!": "¡Ahora, sécale el pelo!",
    # Make-up
    "L": "I",
    "R": "D",
    "Let's do my make-up! Tap a box, then pick a look!":
        "¡Vamos a maquillarme!\nToca un botón y elige el que más te guste.",
    "Then take a photo!": "¡Y luego, una foto!",
    "Make-up time!": "¡Hora del maquillaje!",
    # Photo shoot
    "SNAP": "FOTO",
    "Pick a backdrop!": "¡Elige un fondo!",
    "Pick your best photo!": "¡Elige tu mejor foto!",
    "ISSUE 4": "NÚMERO 4",
    "STYLE STAR!": "¡ESTRELLA DE MODA!",
    "Photo shoot": "Sesión de fotos",
    "special!": "¡especial!",
    "10 party looks": "10 looks de fiesta",
    "Sparkle tips": "Trucos para brillar",
    "NEW!": "¡NUEVO!",
    "HOT!": "¡TOP!",
    "WOW!": "¡GUAU!",
    "VIP": "VIP",
    "STAR": "ESTRELLA",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "¡Bienvenida a la sesión de fotos! Elige un fondo y haz tres fotos.",
    "Then make a magazine cover!": "¡Y luego, una portada de revista!",
    "Photo shoot time!": "¡Hora de las fotos!",
    "Strike a pose!": "¡Mira qué pose!",
    "Lovely! One more!": "¡Qué mona! ¡Otra más!",
    # Eating
    "Z": "Z",
    "Day 1": "Día 1",
    "Day 2": "Día 2",
    "Day 3": "Día 3",
    "DAY": "DÍA",
    "Diet Plan": "Menú sano",
    "Chicken": "Pollo",
    "Sandwich": "Sándwich",
    "Orange juice": "Zumo",
    "Apple": "Manzana",
    "Banana": "Plátano",
    "Grapes": "Uvas",
    "Watermelon": "Sandía",
    "Carrot": "Zanahoria",
    "Cupcake": "Pastelito",
    "Let's eat healthy!": "¡A comer sano!",
    "Day one diet plan!": "¡Día uno: menú sano!",
    "Day two diet plan!": "¡Día dos: menú sano!",
    "Day three diet plan!": "¡Día tres: menú sano!",
    "Yummy!": "¡Ñam!",
    "Delicious!": "¡Qué rico!",
    "So tasty!": "¡Riquísimo!",
    "I feel great!": "¡Estoy genial!",
    # Stage
    "Backdrop": "Fondo",
    "Garland": "Guirnalda",
    "Props": "Adornos",
    "Done!": "¡Listo!",
    "Cheer": "Arriba",
    "Twirl": "Giro",
    "Kick": "Patada",
    "Disco": "Disco",
    "My Routine": "Mi baile",
    "Dance-off!": "¡Concurso de baile!",
    "Both are stars!": "¡Las dos son estrellas!",
    "Let's decorate the stage!": "¡Vamos a decorar el escenario!",
    "Then pick dance moves!": "¡Y luego, los pasos de baile!",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Privacidad",
    "OK": "Vale",
    "Privacy Policy": "Privacidad",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala no pide datos personales, no muestra anuncios y no envía nada a ningún sitio. Solo guarda los ajustes, el progreso y la última foto en una carpeta propia de este ordenador (~/.local/share/twirlgala; en un navegador, en el almacenamiento de la página). Una foto solo va a su carpeta Imágenes si toca el botón de guardar.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Banner de prueba: no se muestra ni se descarga ningún anuncio (--ads simulate)",
    "Rewarded video": "Vídeo con premio",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Esta pantalla sustituye al vídeo corto que pondría aquí un teléfono. No muestra nada de fuera ni envía nada a nadie. Cuando la barra esté llena, toque Listo para recibir el premio.",
    "Ask a grown-up": "Pide ayuda a un adulto",
    "Full policy: www.mopsalt.com/privacy": "Política completa: www.mopsalt.com/privacy",
    "More games soon!": "¡Pronto, más juegos!",
    "We will miss you!": "¡Te echaremos de menos!",
    "Do you want to exit?": "¿Quieres salir?",
    "Yes": "Sí",
    "No": "No",
    "My Twirl Gala look!": "¡Mi look de Twirl Gala!",
    # --- Added with the grown-ups' corner, its question and the break card (reviewed):
    # words for a grown-up, addressed formally; the break card's words are for the child ---
    "For grown-ups: type the answer, then tap the tick.":
        "Para adultos: escriba la respuesta y toque el\u00a0botón verde.",
    "Not quite. Here is another one.": "No es correcto. Aquí tiene otra pregunta.",
    "Grown-ups' corner": "Rincón de los adultos",
    "Music": "Música",
    "Sound effects": "Efectos de sonido",
    "Speech": "Voces",
    "Language": "Idioma",
    "The system's": "El del sistema",
    "Store links and More Fun": "Enlaces a la tienda y «Más\u00a0juegos»",
    "Shown": "Visibles",
    "Hidden": "Ocultos",
    "Play without video breaks": "Jugar sin ver vídeos",
    "On": "Activado",
    "Off": "Desactivado",
    "Full screen at start": "Abrir en pantalla completa",
    "Keep the picture's shape": "Mantener la proporción de la imagen",
    "Exit lock": "Bloqueo de salida",
    "Break reminder": "Recordatorio de descanso",
    "15 min": "15 min",
    "30 min": "30 min",
    "45 min": "45 min",
    "60 min": "60 min",
    "Start again": "Empezar de nuevo",
    "Clear all progress? Your settings stay.": "¿Borrar todo el progreso?\nSus ajustes se mantienen.",
    "Time for a break!": "¡Hora de descansar!",
    "Let's rest our eyes and stretch. See you soon!": "Vamos a descansar los ojos y a\u00a0estirarnos. ¡Hasta pronto!",
    # --- Added with the desktop's notification of a saved photo (reviewed) ---
    "Photo saved": "Foto guardada",
    "{file} is in {folder}": "{file} está en {folder}",
    # --- Added with the message of a second copy of the game (reviewed) ---
    "Twirl Gala is already open": "Twirl Gala ya está abierto",
    "The game is already playing in another window.": "El juego ya está en marcha en otra ventana.",
}

# The listing for grown-ups (the menu entry and the software centre's page: platform/desktop/install),
# addressed formally.
LISTING = {
    "Twirl Gala": "Twirl Gala",
    "Dress-up game": "Juego de vestir",
    "Care for two girls, dress them up and take their photos":
        "Spa, moda y fotos con dos niñas",
    "dress-up": "vestir",
    "makeup": "maquillaje",
    "spa": "spa",
    "fashion": "moda",
    "A touch game for young children in six levels: two girls choose their outfits, relax at a spa, try on make-up, pose for a photo shoot, follow a three-day diet and dance on stage.":
        "Un juego táctil de seis niveles para niños pequeños: dos niñas eligen su ropa, se relajan en un spa, prueban maquillaje, posan en una sesión de fotos, siguen un menú sano de tres días y bailan en un escenario.",
    "Made for small hands: big round buttons, and the two girls say every instruction aloud. Before a link leaves the game, a grown-up answers a times-table question.":
        "Hecho para manos pequeñas: botones grandes y redondos, y las dos niñas dicen en voz alta todas las instrucciones. Antes de que un enlace lleve fuera del juego, un adulto responde a una pregunta de las tablas de multiplicar.",
    "The game keeps its settings and the photos it saves on this computer only. It shows no advertising and sends nothing anywhere.":
        "Los ajustes del juego y las fotos que usted guarde se quedan solo en este ordenador. El juego no muestra anuncios ni envía nada a ningún sitio.",
    "The two girls welcome you on the main menu":
        "Las dos niñas le dan la bienvenida en el menú principal",
    "Pick a house on the map: six levels to play":
        "Elija una casa en el mapa: seis niveles para jugar",
    "Dress-up: drag a dress onto a girl": "Probador: arrastre un vestido hasta la niña",
    "Make-up: lipstick, lenses, lashes and earrings":
        "Maquillaje: pintalabios, lentillas, pestañas y pendientes",
    "The dance contest on a stage you decorate":
        "El concurso de baile, en un escenario decorado a su gusto",
    "The first release: six levels to play, words and spoken lines in every language of the game, and photos saved to the Pictures folder.":
        "Primera versión: seis niveles para jugar, textos y voces en todos los idiomas del juego, y fotos que se pueden guardar en la carpeta Imágenes.",
}

# The web page's own texts (loading, turning the device, an unfit browser, saving, a second tab:
# platform/web/page/texts.js), for grown-ups, addressed formally (reviewed).
PAGE = {
    "Twirl Gala": "Twirl Gala",
    "Loading…": "Cargando…",
    "Getting ready…": "Preparándolo todo…",
    "Just a moment…": "Un momento…",
    "The game could not be loaded. Please check the connection and reload.":
        "No se ha podido cargar el juego. Compruebe la conexión a internet y vuelva a cargar la página.",
    "The game could not be loaded. Please reload the page.":
        "No se ha podido cargar el juego. Vuelva a cargar la página.",
    "Something went wrong. Please reload the page.": "Algo ha salido mal. Vuelva a cargar la página.",
    "Please turn your device": "Gire el dispositivo, por favor",
    "Twirl Gala plays sideways. Turn it round and the show goes on!":
        "Twirl Gala se juega en horizontal. ¡Gírelo y que siga el espectáculo!",
    "This browser cannot play Twirl Gala": "Twirl Gala no funciona en este navegador",
    "It cannot run WebAssembly, which the game is made of.":
        "No admite WebAssembly, la tecnología con la que está hecho el juego.",
    "It cannot draw with WebGL (it may be switched off, or the graphics driver is blocked).":
        "No puede mostrar los gráficos con WebGL (puede que esté desactivado o que el navegador bloquee el controlador gráfico).",
    "Please try a current Chrome, Firefox, Safari or Edge.":
        "Pruebe con una versión reciente de Chrome, Firefox, Safari o Edge.",
    "Full screen": "Pantalla completa",
    "This browser is not keeping saved games here (a private window?), so progress will not be kept after you leave.":
        "Este navegador no guarda aquí el progreso (¿es una ventana privada?), así que no se conservará cuando salga de la página.",
    "There is no room left to save progress. Free some space on this device and the game saves again.":
        "No queda espacio para guardar el progreso. Libere espacio en este dispositivo y el juego volverá a guardarlo.",
    "Progress could not be saved just now. The game keeps trying.":
        "No se ha podido guardar el progreso en este momento. El juego lo sigue intentando.",
    "Saved progress could not be read, so the game started afresh.":
        "No se ha podido leer el progreso guardado, así que el juego ha empezado de nuevo.",
    "Twirl Gala is open somewhere else": "Twirl Gala está abierto en otro sitio",
    "The game is already playing in another tab or window.":
        "El juego ya está en marcha en otra pestaña o ventana.",
    "The game is now playing in another tab or window.":
        "Ahora el juego está en marcha en otra pestaña o ventana.",
    "Play here": "Jugar aquí",
}
