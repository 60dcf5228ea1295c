/*
 * Builds and releases the demo's two global forms in a fixed order; FreeAndNil also resets each
 * global.
 */
#include "DemoProgram.h"

#include "d_RVXDesigner0.h"
#include "d_RVXDesigner1.h"

#include "vcl/Application.h"

void CreateDemoForms() {
    Application->Initialize();
    Application->SetTitle("TRVXDesigner demo");
    Application->CreateForm(Form1);
    Application->CreateForm(Form2);
}

void FreeDemoForms() {
    FreeAndNil(Form2);
    FreeAndNil(Form1);
}
