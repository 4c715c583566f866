"""What the frame and pixel benchmarks share: the fifteen places, the step script of tests/play/steps that leads to
each, and the script that plays one. Its first "frames" window is the way in, the second the place at rest, the last
its action from bench/actions."""
SIZE = "1366x768"
STEPS = {"CoverPage": "to_cover", "Map": "to_town", "Dressup": "to_boutique", "BoyDressup": "to_boy_boutique",
         "MakeUp": "to_makeup", "Clinic": "to_clinic", "HairSalon": "to_salon", "Spa": "to_spa", "Nail": "to_nails",
         "School": "to_school", "Restaurant": "to_restaurant", "PhotoStudio": "to_studio", "Show": "to_show",
         "Gym": "to_gym", "CoverShoot": "to_cover_shoot"}
SCRIPT = "include ../tests/play/steps/{}.play\nwait 1\nframes\nwait 5\nframes\ninclude actions/{}.play\n"
