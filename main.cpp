/*
 * Builds the application before the form, then returns Run's result as exit code.
 */
#include "window/application.h"
#include "window/form_tovrane.h"

int main(int argc, char* argv[]) {
    tovrane::TApplication application(argc, argv);
    tovrane::TFormTovrane form;
    form.show();
    return application.Run();
}
