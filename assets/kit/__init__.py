"""The asset kit: drawing, scene files, rigs, particles and sound, shared by every group."""
