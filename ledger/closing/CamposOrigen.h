#pragma once
// What the screens that bring data from another company share: the origin
// look-up over the company registry, and the origin's chart digits read
// when it is chosen (the company attached only for that read).

#include <QList>
#include <QString>
#include <functional>

class QWidget;
class TBarra;
class TControlDatos;
class TEmpresaOrigen;
class TEntradaConsulta;
class TFormulario;

// "B.D. Origen" (or Titulo), a company code of the registry (file 921,
// this program's companies), upper case, 6 characters.
TEntradaConsulta* CampoEmpresaOrigen(TFormulario* Pantalla, QWidget* Padre, const char* Nombre, const QString& Titulo,
                                     int Left, int Top, int TituloEsp, const QString& Columnas);
// The open company is never offered.
void FiltrarEmpresaOrigen(TEntradaConsulta* Campo);
// The chart digits of company Codigo (the open company's when it has none
// of its own or is not found).
int DigitosEmpresaOrigen(const QString& Codigo);

// The bar of an import: function 1 "Comenzar importación" alone, the focus
// on Foco.
void AplicarBarraImportacion(TBarra* Barra, TControlDatos* Foco);
// Paso over the company typed in Campo made the origin (its files
// Ficheros; an empty code leaves none chosen); nothing without the
// application.
void ImportarDeOrigen(TEntradaConsulta* Campo, const QList<int>& Ficheros,
                      const std::function<void(TEmpresaOrigen& Origen)>& Paso);
