#pragma once
// Screen 214, "Resumen de declaraciones": every company of the
// corporate-tax program with the state of its Modelo 200 of a year (saved
// or not, the year's quota and the net amount), filtered by the result and
// listed to the screen, printer, PDF, spreadsheet or e-mail
// (corptax/data/ResumenDeclaraciones.h). The corporate-tax database is
// reached through the corporate-tax link while the screen is open. The
// screen stores nothing.

#include <QHash>
#include <memory>

#include "controls/Formulario.h"
#include "corptax/data/ResumenDeclaraciones.h"

class TBarra;
class TEmpresaAdjunta;
class TEntrada;
class TInforme;

class TF214 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF214(QWidget* Propietario = nullptr);
  ~TF214() override;

  TBarra* Barra1 = nullptr;
  TEntrada* Ejercicio = nullptr;
  TEntrada* Resultado = nullptr;
  TInforme* Informe1 = nullptr;

  // The company of the line being listed.
  double Importe599 = 0.0;
  double Importe621 = 0.0;
  bool Grabado = false;
  bool PrimerPaso = false;

  bool Enlazada() const;
  void FormActivate();
  // Functions 1 to 5: the listing to the screen, printer, PDF, spreadsheet
  // or e-mail.
  void Barra1Funcion(int Funcion);
  // The listing to output Tipo (as TInforme::Listar takes it); false when
  // nothing was listed.
  bool ListarResumen(int Tipo);
  void Informe1ChequeoLinea(bool& SiImprime);
  void Informe1ListaLinea(QObject* Sender, QString& Valor);

 protected:
  void PrimeraVez() override;

 private:
  bool Enlazar();
  std::unique_ptr<TEmpresaAdjunta> Sociedades;
  // The year's saved returns, read before a run.
  QHash<int, TDeclaracionResumen> Declaraciones;
};
