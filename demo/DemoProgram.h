// Start-up and shut-down of pRVXDesigner, shared by the program and its tests.
#pragma once

// Initialises the application, sets its title and creates Form1 (the main form) and then Form2,
// hidden. Needs a started backend.
void CreateDemoForms();
// Frees both forms (in reverse order of creation).
void FreeDemoForms();
