"""Spanish (Latin America): the words of every picture and every spoken line, for a young child.

Keys are the English texts as the groups write them (one line each); the words are said, not
translated word for word. A spoken line must fit the time the game gives it (its `speech`
statement in the name tables; tests/assets/speech_fits.py measures it).

The words are the ones a child hears across the Americas (jugo, computadora, tomar una foto,
escoger, extrañar), not those of Spain. The player is addressed as a girl (bienvenida), with tú;
the texts for grown-ups (the privacy text, the video stand-in, the grown-ups' question) use usted.
"""
NAME = "Español (Latinoamérica)"
VOICE = "es-419"

LINES = {
    # The main menu and the map
    "Welcome to Twirl Gala!": "¡Hola, bienvenida!",
    "Play!": "¡A jugar!",
    "More Fun": "Más juegos",
    "Loading...": "Cargando…",
    "Pick a house!": "¡Escoge una casa!",
    "Hi! Welcome to Twirl Gala!": "¡Hola! ¡Bienvenida a Twirl Gala!",
    "Tap a house to play!": "¡Toca una casa para jugar!",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "¡Ropa, spa, maquillaje,\nfotos, comida y\nun show de baile!",
    "Watch a video to open the stage!": "¡Mira un video para abrir el escenario!",
    # Praise
    "Wow!": "¡Guau!",
    "So pretty!": "¡Qué bonito!",
    "Beautiful!": "¡Hermoso!",
    "Gorgeous!": "¡Preciosa!",
    "Lovely!": "¡Qué linda!",
    "Amazing!": "¡Increíble!",
    "Perfect!": "¡Perfecta!",
    "Stunning!": "¡Bellísima!",
    "Cool!": "¡Genial!",
    "Yay!": "¡Yupi!",
    "Awesome!": "¡Súper!",
    "I love it!": "¡Me encanta!",
    "Congratulations!": "¡Felicidades!",
    "Level Complete!": "¡Nivel completado!",
    "You're a Star!": "¡Eres una estrella!",
    # Dress-up
    "Fitting Room": "Probador",
    "Done": "Listo",
    "Pick a dress and drag it onto me!": "¡Escoge un vestido y arrástralo hasta mí!",
    "Now add sparkles!": "¡Ahora ponle accesorios!",
    "Let's dress up!": "¡A probar vestidos!",
    "Here you go!": "¡Aquí tienes!",
    "Ta-da!": "¡Tarán!",
    "How do I look?": "¿Cómo me veo?",
    # Spa
    "Hair style": "Peinado",
    "Welcome to the spa! Let's pamper her.": "¡Bienvenida al spa! Vamos a consentirla.",
    "Now put on the mask!": "¡Ahora ponle la mascarilla!",
    "Ooh, that feels so fresh!": "¡Ah, qué fresquito!",
    "Dry her face with the towel.": "Sécale la cara con la toalla.",
    "Now dry her hair!": "¡Ahora sécale el pelo!",
    # Make-up
    "L": "I",
    "R": "D",
    "Let's do my make-up! Tap a box, then pick a look!":
        "¡Maquíllame!\nToca un botón y escoge\nel que más te guste.",
    "Then take a photo!": "¡Y luego toma una foto!",
    "Make-up time!": "¡Hora del maquillaje!",
    # Photo shoot
    "SNAP": "CLIC",
    "Pick a backdrop!": "¡Escoge un fondo!",
    "Pick your best photo!": "¡Escoge tu mejor foto!",
    "ISSUE 4": "NÚMERO 4",
    "STYLE STAR!": "¡ESTRELLA DE MODA!",
    "Photo shoot": "Sesión de fotos",
    "special!": "¡especial!",
    "10 party looks": "10 looks de fiesta",
    "Sparkle tips": "Consejos para brillar",
    "NEW!": "¡NUEVO!",
    "HOT!": "¡TOP!",
    "WOW!": "¡GUAU!",
    "VIP": "VIP",
    "STAR": "ESTRELLA",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "¡Bienvenida a la\nsesión de fotos! Escoge un\nfondo y toma tres fotos.",
    "Then make a magazine cover!": "¡Y luego arma una portada de revista!",
    "Photo shoot time!": "¡Hora de las fotos!",
    "Strike a pose!": "¡A posar!",
    "Lovely! One more!": "¡Qué linda! ¡Otra más!",
    # Eating
    "Z": "Z",
    "Day 1": "Día 1",
    "Day 2": "Día 2",
    "Day 3": "Día 3",
    "DAY": "DÍA",
    "Diet Plan": "Menú saludable",
    "Chicken": "Pollo",
    "Sandwich": "Sándwich",
    "Orange juice": "Jugo",
    "Apple": "Manzana",
    "Banana": "Banana",
    "Grapes": "Uvas",
    "Watermelon": "Sandía",
    "Carrot": "Zanahoria",
    "Cupcake": "Pastelito",
    "Let's eat healthy!": "¡A comer sano!",
    "Day one diet plan!": "¡Día uno: menú saludable!",
    "Day two diet plan!": "¡Día dos: menú saludable!",
    "Day three diet plan!": "¡Día tres: menú saludable!",
    "Yummy!": "¡Ñam!",
    "Delicious!": "¡Delicioso!",
    "So tasty!": "¡Qué rico!",
    "I feel great!": "¡Qué energía!",
    # Stage
    "Backdrop": "Fondo",
    "Garland": "Banderines",
    "Props": "Adornos",
    "Done!": "¡Listo!",
    "Cheer": "Hurra",
    "Twirl": "Vuelta",
    "Kick": "Patadita",
    "Disco": "Disco",
    "My Routine": "Mi baile",
    "Dance-off!": "¡Concurso de baile!",
    "Both are stars!": "¡Las dos son estrellas!",
    "Let's decorate the stage!": "¡Vamos a decorar el escenario!",
    "Then pick dance moves!": "¡Y luego escoge los pasos de baile!",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Privacidad",
    "OK": "OK",
    "Privacy Policy": "Política de privacidad",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala no pide datos personales, no muestra anuncios y no envía nada a ningún lugar. Solo guarda la configuración, el progreso y la última foto en una carpeta propia del juego en esta computadora (~/.local/share/twirlgala; en un navegador, en el almacenamiento propio de la página). Una foto solo va a su carpeta Imágenes si usted toca el botón de guardar.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Banner simulado: no se muestra ni se descarga ningún anuncio (--ads simulate)",
    "Rewarded video": "Video con premio",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Esta pantalla reemplaza el video corto que un teléfono mostraría aquí. No muestra nada de afuera ni envía nada a nadie. Cuando la barra esté llena, toque Listo para recibir el premio.",
    "Ask a grown-up": "Pídele ayuda a un adulto",
    "Full policy: www.mopsalt.com/privacy": "Política completa: www.mopsalt.com/privacy",
    "More games soon!": "¡Pronto habrá más juegos!",
    "We will miss you!": "¡Te vamos a extrañar!",
    "Do you want to exit?": "¿Quieres salir?",
    "Yes": "Sí",
    "No": "No",
    "My Twirl Gala look!": "¡Mi look de Twirl Gala!",
    "Photo saved": "Foto guardada",
    "{file} is in {folder}": "{file} está en {folder}",
    # The grown-ups' corner, its question and the break card: words for a grown-up, addressed
    # formally; the break card's words are for the child
    "For grown-ups: type the answer, then tap the tick.":
        "Para adultos: escriba la respuesta\ny toque el botón verde.",
    "Not quite. Here is another one.": "No es correcto. Pruebe con esta otra.",
    "Grown-ups' corner": "Rincón de los adultos",
    "Music": "Música",
    "Sound effects": "Efectos de sonido",
    "Speech": "Voces",
    "Language": "Idioma",
    "The system's": "El del sistema",
    "Store links and More Fun": "Enlaces a la tienda\ny Más juegos",
    "Shown": "Visibles",
    "Hidden": "Ocultos",
    "Play without video breaks": "Jugar sin videos",
    "On": "Activado",
    "Off": "Desactivado",
    "Full screen at start": "Pantalla completa\nal iniciar",
    "Keep the picture's shape": "Mantener la forma\nde la imagen",
    "Exit lock": "Bloqueo de salida",
    "Break reminder": "Recordatorio de descanso",
    "15 min": "15 min",
    "30 min": "30 min",
    "45 min": "45 min",
    "60 min": "60 min",
    "Start again": "Empezar de nuevo",
    "Clear all progress? Your settings stay.": "¿Borrar todo el progreso?\nSu configuración se conserva.",
    "Time for a break!": "¡Hora de descansar!",
    "Let's rest our eyes and stretch. See you soon!":
        "Vamos a descansar los ojos\ny a estirarnos. ¡Nos vemos pronto!",
    # The message of a second copy of the game
    "Twirl Gala is already open": "Twirl Gala ya está abierto",
    "The game is already playing in another window.": "El juego ya está abierto en otra ventana.",
}

# The listing for grown-ups (the menu entry and the software centre's page: platform/desktop/install),
# addressed formally.
LISTING = {
    "Twirl Gala": "Twirl Gala",
    "Dress-up game": "Juego de vestir",
    "Care for two girls, dress them up and take their photos": "Cuide a dos niñas, vístalas y tómeles fotos",
    "dress-up": "vestir",
    "makeup": "maquillaje",
    "spa": "spa",
    "fashion": "moda",
    "A touch game for young children in six levels: two girls choose their outfits, relax at a spa, try on make-up, pose for a photo shoot, follow a three-day diet and dance on stage.":
        "Un juego táctil de seis niveles para niños pequeños: dos niñas escogen su ropa, se relajan en un spa, se prueban maquillaje, posan en una sesión de fotos, siguen un menú saludable de tres días y bailan en un escenario.",
    "Made for small hands: big round buttons, and the two girls say every instruction aloud. Before a link leaves the game, a grown-up answers a times-table question.":
        "Hecho para manos pequeñas: botones grandes y redondos, y las dos niñas dicen en voz alta cada instrucción. Antes de abrir un enlace que lleva fuera del juego, un adulto responde una pregunta de las tablas de multiplicar.",
    "The game keeps its settings and the photos it saves on this computer only. It shows no advertising and sends nothing anywhere.":
        "El juego guarda su configuración y las fotos solo en esta computadora. No muestra anuncios ni envía nada a ningún lugar.",
    "The two girls welcome you on the main menu": "Las dos niñas le dan la bienvenida en el menú principal",
    "Pick a house on the map: six levels to play": "Escoja una casa en el mapa: seis niveles para jugar",
    "Dress-up: drag a dress onto a girl": "Vestir: arrastre un vestido hasta una niña",
    "Make-up: lipstick, lenses, lashes and earrings": "Maquillaje: labial, lentes de contacto, pestañas y aretes",
    "The dance contest on a stage you decorate": "El concurso de baile en un escenario que usted decora",
    "The first release: six levels to play, words and spoken lines in every language of the game, and photos saved to the Pictures folder.":
        "Primera versión: seis niveles para jugar, textos y voces en todos los idiomas del juego, y fotos que se guardan en la carpeta Imágenes.",
}

# The web page's own texts (loading, turning the device, an unfit browser, saving, a second tab:
# platform/web/page/texts.js), for grown-ups, addressed formally (reviewed).
PAGE = {
    "Twirl Gala": "Twirl Gala",
    "Loading…": "Cargando…",
    "Getting ready…": "Preparando…",
    "Just a moment…": "Un momento…",
    "The game could not be loaded. Please check the connection and reload.":
        "No se pudo cargar el juego. Revise su conexión a internet y vuelva a cargar la página.",
    "The game could not be loaded. Please reload the page.":
        "No se pudo cargar el juego. Vuelva a cargar la página.",
    "Something went wrong. Please reload the page.": "Algo salió mal. Vuelva a cargar la página.",
    "Please turn your device": "Por favor, gire su celular",
    "Twirl Gala plays sideways. Turn it round and the show goes on!":
        "Twirl Gala se juega en horizontal. ¡Gírelo y que siga el show!",
    "This browser cannot play Twirl Gala": "Twirl Gala no funciona en este navegador",
    "It cannot run WebAssembly, which the game is made of.":
        "No puede usar WebAssembly, la tecnología con la que está hecho el juego.",
    "It cannot draw with WebGL (it may be switched off, or the graphics driver is blocked).":
        "No puede mostrar los gráficos con WebGL (tal vez esté desactivado o el controlador de gráficos esté bloqueado).",
    "Please try a current Chrome, Firefox, Safari or Edge.":
        "Pruebe con una versión actual de Chrome, Firefox, Safari o Edge.",
    "Full screen": "Pantalla completa",
    "This browser is not keeping saved games here (a private window?), so progress will not be kept after you leave.":
        "Este navegador no guarda aquí el progreso (¿es una ventana privada?), así que no se conservará cuando salga.",
    "There is no room left to save progress. Free some space on this device and the game saves again.":
        "No queda espacio para guardar el progreso. Libere un poco de espacio y el juego volverá a guardarlo.",
    "Progress could not be saved just now. The game keeps trying.":
        "No se pudo guardar el progreso en este momento. El juego lo sigue intentando.",
    "Saved progress could not be read, so the game started afresh.":
        "No se pudo leer el progreso guardado, así que el juego empezó de nuevo.",
    "Twirl Gala is open somewhere else": "Twirl Gala está abierto en otro lugar",
    "The game is already playing in another tab or window.":
        "El juego ya está abierto en otra pestaña o ventana.",
    "The game is now playing in another tab or window.":
        "Ahora el juego sigue en otra pestaña o ventana.",
    "Play here": "Jugar aquí",
}
