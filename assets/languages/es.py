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
    "Play!": "¡Jugar!",
    "More Fun": "Más juegos",
    "Loading...": "Cargando...",
    "Pick a house!": "¡Elige una casa!",
    "Hi! Welcome to Twirl Gala!": "¡Hola! ¡Bienvenida a Twirl Gala!",
    "Tap a house to play!": "¡Toca una casa para jugar!",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "¡Ropa, spa, maquillaje, fotos, comida y baile!",
    "Watch a video to open the stage!": "¡Mira un vídeo y abre el escenario!",
    # Praise
    "Wow!": "¡Guau!",
    "So pretty!": "¡Qué bonita!",
    "Beautiful!": "¡Preciosa!",
    "Gorgeous!": "¡Divina!",
    "Lovely!": "¡Qué linda!",
    "Amazing!": "¡Increíble!",
    "Perfect!": "¡Perfecta!",
    "Stunning!": "¡Guapísima!",
    "Cool!": "¡Genial!",
    "Yay!": "¡Bieeen!",
    "Awesome!": "¡Fantástico!",
    "I love it!": "¡Me encanta!",
    "Congratulations!": "¡Muy bien!",
    "Level Complete!": "¡Nivel superado!",
    "You're a Star!": "¡Eres una estrella!",
    # Dress-up
    "Fitting Room": "Probador",
    "Done": "Listo",
    "Pick a dress and drag it onto me!": "¡Elige un vestido y pónmelo!",
    "Now add sparkles!": "¡Ahora, un poco de brillo!",
    "Let's dress up!": "¡A vestirse!",
    "Here you go!": "¡Toma!",
    "Ta-da!": "¡Tachán!",
    "How do I look?": "¿Cómo me queda?",
    # Spa
    "Hair style": "Peinado",
    "Welcome to the spa! Let's pamper her.": "¡Bienvenida al spa! Vamos a mimarla.",
    "Now put on the mask!": "¡Ahora, la mascarilla!",
    "Ooh, that feels so fresh!": "¡Oh, qué fresquito!",
    "Dry her face with the towel.": "Sécale la cara con la toalla.",
    "Now dry her hair!": "¡Ahora, sécale el pelo!",
    # Make-up
    "L": "I",
    "R": "D",
    "Let's do my make-up! Tap a box, then pick a look!":
        "¡Vamos a maquillarme! Toca una caja y elige.",
    "Then take a photo!": "¡Y luego, una foto!",
    "Make-up time!": "¡A maquillarse!",
    # Photo shoot
    "SNAP": "FOTO",
    "Pick a backdrop!": "¡Elige un fondo!",
    "Pick your best photo!": "¡Elige tu mejor foto!",
    "ISSUE 4": "NÚMERO 4",
    "STYLE STAR!": "¡ESTRELLA!",
    "Photo shoot": "Sesión de fotos",
    "special!": "¡especial!",
    "10 party looks": "10 looks de fiesta",
    "Sparkle tips": "Trucos con brillo",
    "NEW!": "¡NUEVO!",
    "HOT!": "¡TOP!",
    "WOW!": "¡GUAU!",
    "VIP": "VIP",
    "STAR": "STAR",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "¡Hora de fotos! Elige un fondo y haz tres fotos.",
    "Then make a magazine cover!": "¡Y luego, una portada!",
    "Photo shoot time!": "¡Hora de las fotos!",
    "Strike a pose!": "¡Posa!",
    "Lovely! One more!": "¡Qué linda! ¡Otra!",
    # Eating
    "Z": "Z",
    "Day 1": "Día 1",
    "Day 2": "Día 2",
    "Day 3": "Día 3",
    "DAY": "DÍA",
    "Diet Plan": "Menú sano",
    "Chicken": "Pollo",
    "Sandwich": "Bocadillo",
    "Orange juice": "Zumo",
    "Apple": "Manzana",
    "Banana": "Plátano",
    "Grapes": "Uvas",
    "Watermelon": "Sandía",
    "Carrot": "Zanahoria",
    "Cupcake": "Magdalena",
    "Let's eat healthy!": "¡A comer sano!",
    "Day one diet plan!": "¡Menú del día uno!",
    "Day two diet plan!": "¡Menú del día dos!",
    "Day three diet plan!": "¡Menú del día tres!",
    "Yummy!": "¡Ñam!",
    "Delicious!": "¡Qué rico!",
    "So tasty!": "¡Riquísimo!",
    "I feel great!": "¡Estoy genial!",
    # Stage
    "Backdrop": "Fondo",
    "Garland": "Guirnalda",
    "Props": "Adornos",
    "Done!": "¡Listo!",
    "Cheer": "Ánimo",
    "Twirl": "Giro",
    "Kick": "Patada",
    "Disco": "Disco",
    "My Routine": "Mi baile",
    "Dance-off!": "¡Duelo de baile!",
    "Both are stars!": "¡Las dos son estrellas!",
    "Let's decorate the stage!": "¡Decoremos el escenario!",
    "Then pick dance moves!": "¡Y elige los pasos!",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Privacidad",
    "OK": "Vale",
    "Privacy Policy": "Privacidad",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala no pide datos personales, no muestra anuncios y no envía nada a ningún sitio. Solo guarda sus ajustes, tu progreso y tu última foto, en su propia carpeta de este ordenador (~/.local/share/twirlgala; en un navegador, el almacenamiento de la página). Una foto va a tu carpeta Imágenes solo cuando tocas guardar.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Banner de prueba: no se muestra ni se descarga ningún anuncio (--ads simulate)",
    "Rewarded video": "Vídeo con premio",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Aquí un teléfono pondría un vídeo corto. No se muestra ni se envía nada a nadie. Cuando la barra esté llena, toca Listo para el premio.",
    "Ask a grown-up": "Pregunta a un adulto",
    "This link leaves the game. To go on, tap the answer:":
        "Este enlace sale del juego. Para seguir, toca la respuesta:",
    "Cancel": "Cancelar",
    "Full policy: www.mopsalt.com/privacy": "Política completa: www.mopsalt.com/privacy",
    "More games soon!": "¡Pronto, más juegos!",
    "We will miss you!": "¡Te echaremos de menos!",
    "Do you want to exit?": "¿Quieres salir?",
    "Yes": "Sí",
    "No": "No",
    "My Twirl Gala look!": "¡Mi look de Twirl Gala!",
    # --- Added with the desktop's notification of a saved photo (not yet reviewed) ---
    "Photo saved": "Foto guardada",
    "{file} is in {folder}": "{file} está en {folder}",
    # --- Added with the message of a second copy of the game (not yet reviewed) ---
    "Twirl Gala is already open": "Twirl Gala ya está abierto",
    "The game is already playing in another window.": "El juego ya está abierto en otra ventana.",
}

# The listing for grown-ups (the menu entry and the software centre's page: platform/desktop/install),
# addressed formally.
LISTING = {
    "Twirl Gala": "Twirl Gala",
    "Dress-up game": "Juego de vestir",
    "Care for two girls, dress them up and take their photos":
        "Cuide de dos niñas, vístalas y hágales fotos",
    "dress-up": "vestir",
    "makeup": "maquillaje",
    "spa": "spa",
    "fashion": "moda",
    "A touch game for young children in six levels: two girls choose their outfits, relax at a spa, try on make-up, pose for a photo shoot, follow a three-day diet and dance on stage.":
        "Un juego táctil en seis niveles para niños pequeños: dos niñas eligen su ropa, se relajan en un spa, prueban maquillaje, posan en una sesión de fotos, siguen una dieta de tres días y bailan en un escenario.",
    "Made for small hands: big round buttons, and the two girls say every instruction aloud. Before a link leaves the game, a grown-up answers a times-table question.":
        "Hecho para manos pequeñas: botones grandes y redondos, y las dos niñas dicen cada instrucción en voz alta. Antes de que un enlace salga del juego, una persona adulta responde a una pregunta de las tablas de multiplicar.",
    "The game keeps its settings and the photos it saves on this computer only. It shows no advertising and sends nothing anywhere.":
        "El juego guarda sus ajustes y las fotos que hace solo en este ordenador. No muestra publicidad ni envía nada a ningún sitio.",
    "The two girls welcome you on the main menu":
        "Las dos niñas le dan la bienvenida en el menú principal",
    "Pick a house on the map: six levels to play":
        "Elija una casa en el mapa: seis niveles para jugar",
    "Dress-up: drag a dress onto a girl": "Vestir: arrastre un vestido hasta una niña",
    "Make-up: lipstick, lenses, lashes and earrings":
        "Maquillaje: pintalabios, lentillas, pestañas y pendientes",
    "The dance contest on a stage you decorate":
        "El concurso de baile en un escenario que usted decora",
    "The first release: six levels to play, words and spoken lines in every language of the game, and photos saved to the Pictures folder.":
        "La primera versión: seis niveles para jugar, textos y frases habladas en todos los idiomas del juego, y fotos guardadas en la carpeta Imágenes.",
}
