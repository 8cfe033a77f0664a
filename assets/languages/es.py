"""Spanish (Spain): the words of every picture and every spoken line, for a young child.

Keys are the English texts as the groups write them (one line each); the words are said, not
translated word for word. A spoken line must fit the time the game gives it (its `speech`
statement in the name tables; tests/assets/speech_fits.py measures it).
"""
NAME = "Español"
VOICE = "es"

LINES = {
    # The main menu and the map
    "Welcome to Twirl Gala!": "¡Hola! ¡Esto es Twirl Gala!",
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
    "I feel great!": "¡Me siento genial!",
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
    "Twirl Gala never asks for your name, e-mail or any other personal details. The photos you take stay on this device, and go to your gallery only when you tap save. The game shows ads from our advertising partners, who may use this device's advertising ID to choose them; you can reset that ID in the device settings.":
        "Twirl Gala nunca pide tu nombre, tu correo ni otros datos personales. Las fotos que haces "
        "se quedan en este aparato y solo van a tu galería cuando tocas guardar. El juego muestra "
        "anuncios de nuestros socios, que pueden usar el ID de publicidad de este aparato para "
        "elegirlos; puedes restablecer ese ID en los ajustes del aparato.",
    "Full policy: www.mopsalt.com/privacy": "Política completa: www.mopsalt.com/privacy",
    "More games soon!": "¡Pronto, más juegos!",
    "We will miss you!": "¡Te echaremos de menos!",
    "Do you want to exit?": "¿Quieres salir?",
    "Yes": "Sí",
    "No": "No",
    "My Twirl Gala look!": "¡Mi look de Twirl Gala!",
    # The desktop host's stand-ins and the grown-ups' question
    'Banner stand-in: no advertisement is shown or fetched (--ads simulate)':
        'Anuncio de muestra: no se muestra ni se descarga ningún anuncio (--ads simulate)',
    'Rewarded video':
        'Vídeo de premio',
    'A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.':
        'Aquí un teléfono pondría un vídeo corto. No se muestra nada de nadie ni se envía nada. Cuando la barra esté llena, toca Listo para el premio.',
    'Ask a grown-up':
        'Pregunta a un adulto',
    'This link leaves the game. To go on, tap the answer:':
        'Este enlace sale del juego. Para seguir, toca la respuesta:',
    'Cancel': 'Cancelar',
}
