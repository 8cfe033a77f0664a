"""Indonesian: the words of every picture and every spoken line, for a young child.

Keys are the English texts as the groups write them (one line each); the words are said, not
translated word for word. A spoken line must fit the time the game gives it (its `speech`
statement in the name tables; tests/assets/speech_fits.py measures it).

The girls speak as children do (aku, kamu); the texts for grown-ups (the privacy text, the video
stand-in, the grown-ups' question) use Anda and ask with "silakan". A no-break space (U+00A0)
keeps a name of two words (rias wajah, sampul majalah) on one line of a bubble.
"""
NAME = "Bahasa Indonesia"
VOICE = "id"

LINES = {
    # The main menu and the map
    "Welcome to Twirl Gala!": "Ayo ke Twirl Gala!",
    "Play!": "Main!",
    "More Fun": "Permainan lain",
    "Loading...": "Memuat…",
    "Pick a house!": "Pilih rumah!",
    "Hi! Welcome to Twirl Gala!": "Hai! Selamat datang di Twirl Gala!",
    "Tap a house to play!": "Ketuk rumah untuk bermain!",
    "Dress up, spa, make-up, photos, food and a dance show!":
        "Gaun, spa, rias\u00a0wajah, foto, makanan, dan pentas\u00a0tari!",
    "Watch a video to open the stage!": "Tonton video untuk membuka panggung!",
    # Praise
    "Wow!": "Wah!",
    "So pretty!": "Cantik sekali!",
    "Beautiful!": "Cantiknya!",
    "Gorgeous!": "Memesona!",
    "Lovely!": "Manis sekali!",
    "Amazing!": "Luar biasa!",
    "Perfect!": "Sempurna!",
    "Stunning!": "Menawan!",
    "Cool!": "Keren!",
    "Yay!": "Asyik!",
    "Awesome!": "Hebat!",
    "I love it!": "Aku suka!",
    "Congratulations!": "Selamat!",
    "Level Complete!": "Level selesai!",
    "You're a Star!": "Kamu bintangnya!",
    # Dress-up
    "Fitting Room": "Kamar pas",
    "Done": "Selesai",
    "Pick a dress and drag it onto me!": "Pilih gaun, lalu tarik ke badanku!",
    "Now add sparkles!": "Sekarang tambah kalung dan sepatu!",
    "Let's dress up!": "Ayo coba gaun!",
    "Here you go!": "Ini untukmu!",
    "Ta-da!": "Tara!",
    "How do I look?": "Cocok tidak?",
    # Spa
    "Hair style": "Gaya rambut",
    "Welcome to the spa! Let's pamper her.": "Selamat datang di spa! Ayo manjakan dia.",
    "Now put on the mask!": "Sekarang pakaikan maskernya!",
    "Ooh, that feels so fresh!": "Wah, segarnya!",
    "Dry her face with the towel.": "Keringkan wajahnya dengan handuk.",
    "Now dry her hair!": "Sekarang keringkan rambutnya!",
    # Make-up: a lens case's two wells, left and right
    "L": "Kiri",
    "R": "Kanan",
    "Let's do my make-up! Tap a box, then pick a look!":
        "Ayo rias wajahku!\nKetuk tombol, lalu pilih gaya!",
    "Then take a photo!": "Lalu ambil foto!",
    "Make-up time!": "Waktunya rias wajah!",
    # Photo shoot
    "SNAP": "CEKREK",
    "Pick a backdrop!": "Pilih latar!",
    "Pick your best photo!": "Pilih foto terbaikmu!",
    "ISSUE 4": "EDISI 4",
    "STYLE STAR!": "BINTANG GAYA!",
    "Photo shoot": "Pemotretan",
    "special!": "spesial!",
    "10 party looks": "10 gaya pesta",
    "Sparkle tips": "Tips tampil berkilau",
    "NEW!": "BARU!",
    "HOT!": "TOP!",
    "WOW!": "WAH!",
    "VIP": "VIP",
    "STAR": "BINTANG",
    "Welcome to the photo shoot! Pick a backdrop and take three photos!":
        "Selamat datang di studio\u00a0foto! Pilih latar dan ambil tiga foto!",
    "Then make a magazine cover!": "Lalu buat sampul\u00a0majalah!",
    "Photo shoot time!": "Waktunya berfoto!",
    "Strike a pose!": "Ayo bergaya!",
    "Lovely! One more!": "Cantik! Satu lagi!",
    # Eating
    "Z": "Z",
    "Day 1": "Hari 1",
    "Day 2": "Hari 2",
    "Day 3": "Hari 3",
    "DAY": "HARI",
    "Diet Plan": "Menu sehat",
    "Chicken": "Ayam",
    "Sandwich": "Roti isi",
    "Orange juice": "Jus jeruk",
    "Apple": "Apel",
    "Banana": "Pisang",
    "Grapes": "Anggur",
    "Watermelon": "Semangka",
    "Carrot": "Wortel",
    "Cupcake": "Kue",
    "Let's eat healthy!": "Ayo makan sehat!",
    "Day one diet plan!": "Menu sehat hari pertama!",
    "Day two diet plan!": "Menu sehat hari kedua!",
    "Day three diet plan!": "Menu sehat hari ketiga!",
    "Yummy!": "Nyam-nyam!",
    "Delicious!": "Lezat!",
    "So tasty!": "Enak sekali!",
    "I feel great!": "Badanku segar!",
    # Stage
    "Backdrop": "Latar",
    "Garland": "Hiasan",
    "Props": "Pajangan",
    "Done!": "Selesai!",
    "Cheer": "Sorak",
    "Twirl": "Putar",
    "Kick": "Ayun kaki",
    "Disco": "Disko",
    "My Routine": "Tarianku",
    "Dance-off!": "Lomba tari!",
    "Both are stars!": "Dua-duanya bintang!",
    "Let's decorate the stage!": "Ayo hias panggungnya!",
    "Then pick dance moves!": "Lalu pilih gerakan\u00a0tari!",
    # Privacy, the exit dialog and the photo frame
    "Privacy": "Privasi",
    "OK": "OK",
    "Privacy Policy": "Kebijakan Privasi",
    "Twirl Gala asks for no personal details, shows no ads and sends nothing anywhere. It keeps only its settings, your progress and your last photo, in its own folder on this computer (~/.local/share/twirlgala; in a browser, the page's own storage). A photo goes to your Pictures folder only when you tap save.":
        "Twirl Gala tidak meminta data pribadi, tidak menampilkan iklan, dan tidak mengirim apa pun ke mana pun. Permainan ini hanya menyimpan pengaturan, kemajuan bermain, dan foto terakhir, di foldernya sendiri di komputer ini (~/.local/share/twirlgala; di browser, di penyimpanan milik halaman itu sendiri). Foto baru masuk ke folder Gambar Anda jika Anda mengetuk tombol simpan.",
    "Banner stand-in: no advertisement is shown or fetched (--ads simulate)":
        "Banner pengganti: tidak ada iklan yang ditampilkan atau diunduh (--ads simulate)",
    "Rewarded video": "Video berhadiah",
    "A stand-in for the short video a phone would play here. Nothing is shown from or sent to anyone. When the bar is full, tap Done for the reward.":
        "Layar ini pengganti video pendek yang diputar di ponsel. Tidak ada yang ditampilkan dari luar atau dikirim kepada siapa pun. Jika bilah sudah penuh, silakan ketuk “Selesai” untuk mendapatkan hadiah.",
    "Ask a grown-up": "Panggil orang dewasa",
    "Full policy: www.mopsalt.com/privacy": "Selengkapnya: www.mopsalt.com/privacy",
    "More games soon!": "Permainan lain segera hadir!",
    "We will miss you!": "Kami akan merindukanmu!",
    "Do you want to exit?": "Mau keluar?",
    "Yes": "Ya",
    "No": "Tidak",
    "My Twirl Gala look!": "Gayaku di Twirl Gala!",
    "Photo saved": "Foto tersimpan",
    "{file} is in {folder}": "{file} ada di {folder}",
    # The grown-ups' corner, its question and the break card: words for a grown-up, addressed
    # formally; the break card's words are for the child
    "For grown-ups: type the answer, then tap the tick.":
        "Untuk orang dewasa: silakan ketik jawabannya, lalu ketuk tombol centang.",
    "Not quite. Here is another one.": "Belum tepat. Ini soal yang lain.",
    "Grown-ups' corner": "Pojok orang dewasa",
    "Music": "Musik",
    "Sound effects": "Efek suara",
    "Speech": "Suara tokoh",
    "Language": "Bahasa",
    "The system's": "Bahasa sistem",
    "Store links and More Fun": "Tautan toko dan “Permainan\u00a0lain”",
    "Shown": "Terlihat",
    "Hidden": "Tersembunyi",
    "Play without video breaks": "Bermain tanpa menonton video",
    "On": "Aktif",
    "Off": "Nonaktif",
    "Full screen at start": "Layar penuh\nsaat dibuka",
    "Keep the picture's shape": "Pertahankan proporsi\u00a0gambar",
    "Exit lock": "Soal sebelum keluar",
    "Break reminder": "Pengingat istirahat",
    "15 min": "15 menit",
    "30 min": "30 menit",
    "45 min": "45 menit",
    "60 min": "60 menit",
    "Start again": "Mulai dari awal",
    "Clear all progress? Your settings stay.": "Hapus semua kemajuan? Pengaturan Anda tetap ada.",
    "Time for a break!": "Waktunya istirahat!",
    "Let's rest our eyes and stretch. See you soon!":
        "Ayo istirahatkan mata dan regangkan badan.\nSampai jumpa lagi!",
    # The message of a second copy of the game
    "Twirl Gala is already open": "Twirl Gala sudah terbuka",
    "The game is already playing in another window.": "Permainan ini sudah berjalan di jendela lain.",
}

# The listing for grown-ups (the menu entry and the software centre's page: platform/desktop/install),
# addressed formally.
LISTING = {
    "Twirl Gala": "Twirl Gala",
    "Dress-up game": "Permainan berdandan",
    "Care for two girls, dress them up and take their photos":
        "Dua anak perempuan berdandan, bersantai di spa, dan berfoto",
    "dress-up": "berdandan",
    "makeup": "rias wajah",
    "spa": "spa",
    "fashion": "mode",
    "A touch game for young children in six levels: two girls choose their outfits, relax at a spa, try on make-up, pose for a photo shoot, follow a three-day diet and dance on stage.":
        "Permainan layar sentuh dengan enam level untuk anak kecil: dua anak perempuan memilih gaun, bersantai di spa, mencoba rias wajah, berpose untuk pemotretan, makan sehat selama tiga hari, dan menari di atas panggung.",
    "Made for small hands: big round buttons, and the two girls say every instruction aloud. Before a link leaves the game, a grown-up answers a times-table question.":
        "Dibuat untuk tangan kecil: tombol bulat yang besar, dan setiap petunjuk diucapkan oleh kedua anak perempuan. Sebelum tautan membuka halaman di luar permainan, orang dewasa harus menjawab soal perkalian.",
    "The game keeps its settings and the photos it saves on this computer only. It shows no advertising and sends nothing anywhere.":
        "Pengaturan permainan dan foto yang disimpan hanya ada di komputer ini. Permainan ini tidak menampilkan iklan dan tidak mengirim apa pun ke mana pun.",
    "The two girls welcome you on the main menu": "Kedua anak perempuan menyambut Anda di menu utama",
    "Pick a house on the map: six levels to play": "Peta dengan enam rumah, satu untuk setiap level",
    "Dress-up: drag a dress onto a girl": "Kamar pas: pilih gaun, lalu tarik ke anak perempuan",
    "Make-up: lipstick, lenses, lashes and earrings":
        "Rias wajah: lipstik, lensa kontak berwarna, bulu mata, dan anting",
    "The dance contest on a stage you decorate": "Lomba tari di panggung yang dihias sendiri",
    "The first release: six levels to play, words and spoken lines in every language of the game, and photos saved to the Pictures folder.":
        "Rilis pertama: enam level untuk dimainkan, teks dan suara tokoh dalam semua bahasa permainan, serta foto yang dapat disimpan ke folder Gambar.",
}

# The web page's own texts (loading, turning the device, an unfit browser, saving, a second tab:
# platform/web/page/texts.js), for grown-ups, addressed formally (reviewed).
PAGE = {
    "Twirl Gala": "Twirl Gala",
    "Loading…": "Memuat…",
    "Getting ready…": "Bersiap-siap…",
    "Just a moment…": "Mohon tunggu sebentar…",
    "The game could not be loaded. Please check the connection and reload.":
        "Permainan tidak dapat dimuat. Silakan periksa koneksi internet Anda, lalu muat ulang halaman.",
    "The game could not be loaded. Please reload the page.":
        "Permainan tidak dapat dimuat. Silakan muat ulang halaman.",
    "Something went wrong. Please reload the page.": "Terjadi kesalahan. Silakan muat ulang halaman.",
    "Please turn your device": "Silakan putar perangkat Anda",
    "Twirl Gala plays sideways. Turn it round and the show goes on!":
        "Twirl Gala dimainkan dengan layar mendatar. Putar perangkat Anda, dan pertunjukan pun berlanjut!",
    "This browser cannot play Twirl Gala": "Browser ini tidak dapat menjalankan Twirl Gala",
    "It cannot run WebAssembly, which the game is made of.":
        "Browser ini tidak mendukung WebAssembly, teknologi yang dipakai permainan ini.",
    "It cannot draw with WebGL (it may be switched off, or the graphics driver is blocked).":
        "Browser ini tidak dapat menampilkan gambar dengan WebGL (mungkin WebGL dinonaktifkan atau driver grafis diblokir).",
    "Please try a current Chrome, Firefox, Safari or Edge.":
        "Silakan gunakan versi terbaru Chrome, Firefox, Safari, atau Edge.",
    "Full screen": "Layar penuh",
    "This browser is not keeping saved games here (a private window?), so progress will not be kept after you leave.":
        "Browser ini tidak menyimpan kemajuan bermain (mungkin karena jendela pribadi). Setelah halaman ini ditutup, permainan akan dimulai dari awal.",
    "There is no room left to save progress. Free some space on this device and the game saves again.":
        "Tidak ada ruang lagi untuk menyimpan kemajuan bermain. Silakan kosongkan sebagian ruang di perangkat ini, dan kemajuan akan tersimpan lagi.",
    "Progress could not be saved just now. The game keeps trying.":
        "Kemajuan bermain belum dapat disimpan. Permainan akan terus mencoba.",
    "Saved progress could not be read, so the game started afresh.":
        "Kemajuan bermain yang tersimpan tidak dapat dibaca, jadi permainan dimulai dari awal.",
    "Twirl Gala is open somewhere else": "Twirl Gala sudah terbuka di tempat lain",
    "The game is already playing in another tab or window.":
        "Permainan ini sudah berjalan di tab atau jendela lain.",
    "The game is now playing in another tab or window.":
        "Permainan ini sekarang berjalan di tab atau jendela lain.",
    "Play here": "Main di sini",
}
