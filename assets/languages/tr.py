"""Turkish: the words of every picture and every spoken line, for a young child.

Keys are the English texts as the groups write them (one line each); the words are said, not
translated word for word. A spoken line must fit the time the game gives it (its `speech`
statement in the name tables; tests/assets/speech_fits.py measures it).

The child is addressed with sen; the texts for grown-ups (the privacy text, the video stand-in,
the grown-ups' question) use siz. The badges' words (drawn in capitals) are written here in
small letters: the kit sets them in capitals by Turkish rules (i -> İ, ı -> I), so "Yeni!" is
drawn "YENİ!". An acronym keeps its own capitals (VIP).
"""
NAME = "Türkçe"
VOICE = "tr"

LINES = {
    # The main menu and the map
    "Welcome to Twirl Gala!": "Galaya hoş geldin!",
    "Play!": "Oyna!",
    "More Fun": "Yeni oyunlar",
    "Loading...": "Yükleniyor…",
    "Pick a house!": "Bir ev seç!",
    "Hi! Welcome to Twirl Gala!": "Merhaba!\nTwirl Gala’ya\nhoş geldin!",
    "Tap a house to play!": "Oynamak için bir eve dokun!",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "Elbiseler, spa, makyaj, fotoğraf, yemek ve dans gösterisi!",
    "Watch a video to open the stage!": "Sahneyi açmak için bir video izle!",
    # Praise
    "Wow!": "Vay canına!",
    "So pretty!": "Çok güzel!",
    "Beautiful!": "Harika!",
    "Gorgeous!": "Şahane!",
    "Lovely!": "Çok tatlı!",
    "Amazing!": "İnanılmaz!",
    "Perfect!": "Mükemmel!",
    "Stunning!": "Muhteşem!",
    "Cool!": "Süper!",
    "Yay!": "Yaşasın!",
    "Awesome!": "Müthiş!",
    "I love it!": "Bayıldım!",
    "Congratulations!": "Tebrikler!",
    "Level Complete!": "Bölüm tamamlandı!",
    "You're a Star!": "Sen bir yıldızsın!",
    # Dress-up
    "Fitting Room": "Deneme kabini",
    "Done": "Bitti",
    "Pick a dress and drag it onto me!": "Bir elbise seç ve üstüme sürükle!",
    "Now add sparkles!": "Şimdi de aksesuarları seç!",
    "Let's dress up!": "Hadi süslenelim!",
    "Here you go!": "Al, senin için!",
    "Ta-da!": "Tadaa!",
    "How do I look?": "Nasıl olmuşum?",
    # Spa
    "Hair style": "Saç modeli",
    "Welcome to the spa! Let's pamper her.": "Spaya hoş geldin! Ona iyi bakalım.",
    "Now put on the mask!": "Şimdi maskeyi sür!",
    "Ooh, that feels so fresh!": "Oh, ferahladım!",
    "Dry her face with the towel.": "Yüzünü havluyla kurula.",
    "Now dry her hair!": "Şimdi saçını kurut!",
    # Make-up: a lens case's two wells, left and right
    "L": "Sol",
    "R": "Sağ",
    "Let's do my make-up! Tap a box, then pick a look!":
        "Hadi makyajımı yapalım!\nBir düğmeye dokun, sonra beğendiğini seç!",
    "Then take a photo!": "Sonra da bir fotoğraf çek!",
    "Make-up time!": "Makyaj zamanı!",
    # Photo shoot
    "SNAP": "Klik",
    "Pick a backdrop!": "Bir arka plan seç!",
    "Pick your best photo!": "En güzel fotoğrafını seç!",
    "ISSUE 4": "Sayı 4",
    "STYLE STAR!": "Stil yıldızı!",
    # The cover's two big lines read as one: "Fotoğraf çekimi özel sayısı!"
    "Photo shoot": "Fotoğraf çekimi",
    "special!": "özel sayısı!",
    "10 party looks": "10 parti stili",
    "Sparkle tips": "Işıltı sırları",
    "NEW!": "Yeni!",
    "HOT!": "Moda!",
    "WOW!": "Vay!",
    "VIP": "VIP",
    "STAR": "Yıldız",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "Stüdyoya hoş geldin!\nBir arka plan seç ve\nüç fotoğraf çek!",
    "Then make a magazine cover!": "Sonra da bir\ndergi kapağı yap!",
    "Photo shoot time!": "Fotoğraf zamanı!",
    "Strike a pose!": "İşte pozum!",
    "Lovely! One more!": "Çok tatlı! Bir daha!",
    # Eating
    "Z": "Z",
    "Day 1": "1. Gün",
    "Day 2": "2. Gün",
    "Day 3": "3. Gün",
    "DAY": "Gün",
    "Diet Plan": "Yemek planı",
    "Chicken": "Tavuk",
    "Sandwich": "Sandviç",
    "Orange juice": "Portakal suyu",
    "Apple": "Elma",
    "Banana": "Muz",
    "Grapes": "Üzüm",
    "Watermelon": "Karpuz",
    "Carrot": "Havuç",
    "Cupcake": "Kek",
    "Let's eat healthy!": "Hadi sağlıklı beslenelim!",
    "Day one diet plan!": "Birinci günün yemek planı!",
    "Day two diet plan!": "İkinci günün yemek planı!",
    "Day three diet plan!": "Üçüncü günün yemek planı!",
    "Yummy!": "Nefis!",
    "Delicious!": "Çok lezzetli!",
    "So tasty!": "Ne güzelmiş!",
    "I feel great!": "Turp gibiyim!",
    # Stage
    "Backdrop": "Arka plan",
    "Garland": "Süsler",
    "Props": "Eşyalar",
    "Done!": "Bitti!",
    "Cheer": "Yaşasın",
    "Twirl": "Dönüş",
    "Kick": "Tekme",
    "Disco": "Disko",
    "My Routine": "Benim dansım",
    "Dance-off!": "Dans yarışması!",
    "Both are stars!": "İkisi de yıldız!",
    "Let's decorate the stage!": "Hadi sahneyi süsleyelim!",
    "Then pick dance moves!": "Sonra da dans adımlarını seç!",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Gizlilik",
    "OK": "Kapat",
    "Privacy Policy": "Gizlilik",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala kişisel bilgi istemez, reklam göstermez ve hiçbir yere hiçbir şey göndermez. Yalnızca kendi ayarlarını, oyundaki ilerlemeyi ve son fotoğrafı, bu bilgisayardaki kendi klasöründe saklar (~/.local/share/twirlgala; tarayıcıda ise sayfanın kendi depolama alanında). Bir fotoğraf, yalnızca kaydetme düğmesine dokunduğunuzda Resimler klasörünüze gider.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Yer tutucu: hiçbir reklam gösterilmez ya da indirilmez (--ads simulate)",
    "Rewarded video": "Ödüllü video",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Bu ekran, bir telefonun burada oynatacağı kısa videonun yerini tutar. Dışarıdan hiçbir şey gösterilmez, kimseye hiçbir şey gönderilmez. Çubuk dolunca ödülü almak için “Bitti” düğmesine dokunun.",
    "Ask a grown-up": "Bir büyüğünü çağır",
    "Full policy: www.mopsalt.com/privacy": "Tamamını okuyun: www.mopsalt.com/privacy",
    "More games soon!": "Yakında yeni oyunlar!",
    "We will miss you!": "Seni özleyeceğiz!",
    "Do you want to exit?": "Çıkmak istiyor musun?",
    "Yes": "Evet",
    "No": "Hayır",
    "My Twirl Gala look!": "Twirl Gala stilim!",
    "Photo saved": "Fotoğraf kaydedildi",
    "{file} is in {folder}": "{file}, {folder} klasöründe",
    # The grown-ups' corner, its question and the break card: words for a grown-up, addressed
    # formally; the break card's words are for the child
    "For grown-ups: type the answer, then tap the tick.":
        "Büyükler için: cevabı yazın,\nsonra onay tuşuna dokunun.",
    "Not quite. Here is another one.": "Olmadı. İşte yeni bir soru.",
    "Grown-ups' corner": "Büyüklerin köşesi",
    "Music": "Müzik",
    "Sound effects": "Ses efektleri",
    "Speech": "Konuşmalar",
    "Language": "Dil",
    "The system's": "Sistem dili",
    "Store links and More Fun": "Mağaza bağlantıları ve “Yeni oyunlar”",
    "Shown": "Görünür",
    "Hidden": "Gizli",
    "Play without video breaks": "Video izlemeden oyna",
    "On": "Açık",
    "Off": "Kapalı",
    "Full screen at start": "Açılışta tam ekran",
    "Keep the picture's shape": "Görüntü oranını koru",
    "Exit lock": "Çıkış kilidi",
    "Break reminder": "Mola hatırlatıcısı",
    "15 min": "15 dakika",
    "30 min": "30 dakika",
    "45 min": "45 dakika",
    "60 min": "60 dakika",
    "Start again": "Baştan başlat",
    "Clear all progress? Your settings stay.": "Tüm ilerleme silinsin mi? Ayarlarınız korunur.",
    "Time for a break!": "Mola zamanı!",
    "Let's rest our eyes and stretch. See you soon!":
        "Hadi gözlerimizi dinlendirelim,\nbiraz da gerinelim.\nSonra görüşürüz!",
    # The message of a second copy of the game
    "Twirl Gala is already open": "Twirl Gala zaten açık",
    "The game is already playing in another window.": "Oyun başka bir pencerede çalışıyor.",
}

# The listing for grown-ups (the menu entry and the software centre's page: platform/desktop/install),
# addressed formally.
LISTING = {
    "Twirl Gala": "Twirl Gala",
    "Dress-up game": "Giydirme oyunu",
    "Care for two girls, dress them up and take their photos":
        "İki kızla ilgilenin, onları giydirin ve fotoğraflarını çekin",
    "dress-up": "giydirme",
    "makeup": "makyaj",
    "spa": "spa",
    "fashion": "moda",
    "A touch game for young children in six levels: two girls choose their outfits, relax at a spa, try on make-up, pose for a photo shoot, follow a three-day diet and dance on stage.":
        "Küçük çocuklar için altı bölümlü, dokunarak oynanan bir oyun: iki kız kıyafetlerini seçer, spada dinlenir, makyaj dener, bir fotoğraf çekiminde poz verir, üç günlük sağlıklı bir yemek planına uyar ve sahnede dans eder.",
    "Made for small hands: big round buttons, and the two girls say every instruction aloud. Before a link leaves the game, a grown-up answers a times-table question.":
        "Küçük eller için tasarlandı: düğmeler büyük ve yuvarlak, iki kız da her yönergeyi sesli söyler. Oyunun dışına götüren bir bağlantı açılmadan önce, bir büyüğün çarpım tablosundan bir soruyu cevaplaması gerekir.",
    "The game keeps its settings and the photos it saves on this computer only. It shows no advertising and sends nothing anywhere.":
        "Oyun, ayarlarını ve kaydettiği fotoğrafları yalnızca bu bilgisayarda saklar. Reklam göstermez ve hiçbir yere hiçbir şey göndermez.",
    "The two girls welcome you on the main menu": "İki kız sizi ana menüde karşılar",
    "Pick a house on the map: six levels to play": "Haritada bir ev seçin: oynanacak altı bölüm",
    "Dress-up: drag a dress onto a girl": "Giydirme: bir elbiseyi kızın üstüne sürükleyin",
    "Make-up: lipstick, lenses, lashes and earrings": "Makyaj: ruj, lens, kirpik ve küpe",
    "The dance contest on a stage you decorate": "Süslediğiniz bir sahnede dans yarışması",
    "The first release: six levels to play, words and spoken lines in every language of the game, and photos saved to the Pictures folder.":
        "İlk sürüm: oynanacak altı bölüm; oyunun her dilinde yazılar ve konuşmalar; Resimler klasörüne kaydedilen fotoğraflar.",
}

# The web page's own texts (loading, turning the device, an unfit browser, saving, a second tab:
# platform/web/page/texts.js), for grown-ups, addressed formally (reviewed).
PAGE = {
    "Twirl Gala": "Twirl Gala",
    "Loading…": "Yükleniyor…",
    "Getting ready…": "Hazırlanıyor…",
    "Just a moment…": "Bir saniye…",
    "The game could not be loaded. Please check the connection and reload.":
        "Oyun yüklenemedi. Lütfen internet bağlantınızı kontrol edip sayfayı yeniden yükleyin.",
    "The game could not be loaded. Please reload the page.":
        "Oyun yüklenemedi. Lütfen sayfayı yeniden yükleyin.",
    "Something went wrong. Please reload the page.": "Bir şeyler ters gitti. Lütfen sayfayı yeniden yükleyin.",
    "Please turn your device": "Lütfen cihazınızı yan çevirin",
    "Twirl Gala plays sideways. Turn it round and the show goes on!":
        "Twirl Gala yatay ekranda oynanır. Çevirdiğinizde gösteri devam eder!",
    "This browser cannot play Twirl Gala": "Bu tarayıcı Twirl Gala’yı açamıyor",
    "It cannot run WebAssembly, which the game is made of.": "Oyunun gerektirdiği WebAssembly’yi çalıştıramıyor.",
    "It cannot draw with WebGL (it may be switched off, or the graphics driver is blocked).":
        "WebGL ile çizim yapamıyor (WebGL kapatılmış ya da grafik sürücüsü engellenmiş olabilir).",
    "Please try a current Chrome, Firefox, Safari or Edge.":
        "Lütfen Chrome, Firefox, Safari ya da Edge’in güncel bir sürümünü deneyin.",
    "Full screen": "Tam ekran",
    "This browser is not keeping saved games here (a private window?), so progress will not be kept after you leave.":
        "Bu tarayıcı ilerlemeyi burada saklamıyor (bu bir gizli pencere olabilir). Bu yüzden sayfadan ayrıldığınızda ilerleme korunmaz.",
    "There is no room left to save progress. Free some space on this device and the game saves again.":
        "İlerlemeyi kaydetmek için yer kalmadı. Bu cihazda biraz yer açtığınızda oyun yeniden kaydetmeye başlar.",
    "Progress could not be saved just now. The game keeps trying.":
        "İlerleme az önce kaydedilemedi. Oyun kaydetmeyi denemeye devam ediyor.",
    "Saved progress could not be read, so the game started afresh.":
        "Kayıtlı ilerleme okunamadı, bu yüzden oyun baştan başladı.",
    "Twirl Gala is open somewhere else": "Twirl Gala başka bir yerde açık",
    "The game is already playing in another tab or window.":
        "Oyun başka bir sekmede ya da pencerede çalışıyor.",
    "The game is now playing in another tab or window.": "Oyun artık başka bir sekmede ya da pencerede çalışıyor.",
    "Play here": "Burada oyna",
}
