#pragma once
// Screen 130, "Datos Impuesto de Sociedades": what the corporate income-tax
// return needs of the company and the ledger does not give, on three
// pages: the entity's characteristics (the return's boxes 001 to 064, kept
// in the company's parameters as a text of 64 "*" or "-"), with the tax
// rate they give; the holdings in other entities (file 130); and the
// securities held (file 136).

#include <QList>
#include <functional>
#include <QString>

#include "common/TiposBasicos.h"
#include "controls/Formulario.h"

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class TBarra;
class TEntrada;
class TEntradaConsulta;
class TTabla;

// The boxes that exist, by number: every number from 1 to 64 but 27, 36,
// 40, 41, 42, 50 to 55, 57, 58 and 61.
bool ExisteCaracteristica(int Numero);
// The rate the ticked boxes give (Marcada(n) tells whether box n is
// ticked): the first rule that applies of boxes 1, 2 or 5, 3 or 4, 34, 17
// or 18, 48, 63, 56 and 6; "30%" when none does.
QString TipoGravamenCaracteristicas(const std::function<bool(int)>& Marcada);

class TF130 : public TFormulario {
  Q_OBJECT

 public:
  explicit TF130(QWidget* Propietario = nullptr);

  QTabWidget* Cuaderno = nullptr;
  QList<QLabel*> PestanasON;
  QList<QLabel*> PestanasOFF;
  TBarra* Barra1 = nullptr;
  TBarra* Barra2 = nullptr;
  TBarra* Barra3 = nullptr;

  // Page 0.
  TArreglo<TEntrada*, 1, 64> Caracteristica{};
  TEntrada* Tipo = nullptr;

  // Page 1, file 130.
  TTabla* TablaParticipaciones = nullptr;
  TEntrada* Linea = nullptr;
  TEntrada* NIF = nullptr;
  TEntrada* Nombre = nullptr;
  TEntradaConsulta* Provincia = nullptr;
  TEntrada* Adquisicion = nullptr;
  TEntrada* Venta = nullptr;
  TEntrada* Participacion = nullptr;
  TEntrada* Nominal = nullptr;
  TEntrada* Entrada1 = nullptr;
  TEntrada* Entrada2 = nullptr;
  TEntrada* Entrada9 = nullptr;
  TEntrada* Entrada10 = nullptr;
  TEntrada* Entrada11 = nullptr;
  TEntrada* Entrada12 = nullptr;
  TEntrada* CorreccionA = nullptr;
  TEntrada* CorreccionB = nullptr;
  TEntrada* CorreccionC = nullptr;
  TEntrada* CorreccionD = nullptr;
  TArreglo<TEntrada*, 1, 6> Casilla{};
  QPushButton* BotonGrafico1 = nullptr;

  // Page 2, file 136.
  TTabla* TablaValores = nullptr;
  TEntrada* LineaValores = nullptr;
  TEntrada* TipoValores = nullptr;
  TEntrada* Entidad = nullptr;
  TEntrada* Porcentaje = nullptr;
  TEntrada* Valor = nullptr;
  TEntrada* AdquisicionValores = nullptr;
  TEntrada* VentaValores = nullptr;
  TEntradaConsulta* Pais = nullptr;


  // The 64 characters of the boxes on screen.
  QString TextoCaracteristicas() const;
  void CalcularTipoGravamen();
  void SalidaMarcas();
  void Barra2Funcion(int Funcion);
  void Barra1Cuaderno(int Pagina);
  void ClickenPestana(int Pagina);
  void ParticipacionSalidaconCambio();
  void SalidasCorreccion();
  void BotonGrafico1Click();

 protected:
  void PrimeraVez() override;

 private:
  void ActualizarPestanas();
  // A new record on the holdings or securities bar, on the next free line.
  void NuevaLinea(TBarra* Barra, TEntrada* Clave);
  bool FCargando = false;
};
