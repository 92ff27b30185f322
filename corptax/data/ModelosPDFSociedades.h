#pragma once
// The corporate income-tax return (Modelo 200) of the fiscal years 2009 to
// 2013 as the records the return screens fill, and the agency's ".200"
// file written from them.
//
// One record shape serves every year: it carries its fiscal year, and its
// amount and percentage arrays are sized by the year's bounds when the
// record is cleared. Arrays are indexed from 1; an element beyond the size
// reads as empty or 0 and is never written. The year-only fields live in
// the thin type of their year.

#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

#include "tax/data/ModelosAgencia.h"

// A 1-based array whose size the clearing routine sets. Reading through a
// const record gives T{} beyond the size; writing beyond it throws, so a
// filling screen never writes outside.
template <typename T>
class TSerie200 {
 public:
  void Dimensionar(int Elementos) { datos.assign(static_cast<std::size_t>(Elementos < 0 ? 0 : Elementos), T{}); }
  int Ultimo() const { return static_cast<int>(datos.size()); }
  T Valor(int i) const { return i >= 1 && i <= Ultimo() ? datos[static_cast<std::size_t>(i - 1)] : T{}; }
  T operator[](int i) const { return Valor(i); }
  T& operator[](int i) {
    if (i < 1 || i > Ultimo()) throw std::out_of_range("TSerie200: elemento fuera del registro");
    return datos[static_cast<std::size_t>(i - 1)];
  }
  bool operator==(const TSerie200&) const = default;

 private:
  std::vector<T> datos;
};

// The upper bounds of a year's arrays (all start at 1).
struct TLimitesModelo200 {
  int Ano = 0;
  int Marcas = 0;
  int Pagina3 = 0, Pagina4 = 0, Pagina5 = 0, Pagina6 = 0, Pagina7 = 0, Pagina8 = 0, Pagina9 = 0;
  int Pagina10 = 0, Pagina11 = 0, Pagina12 = 0, Pagina13 = 0, Pagina14 = 0;
  int Pagina15 = 0, Porcentajes15 = 0, Pagina16 = 0, Pagina17 = 0, Pagina18 = 0;
  int Pagina18bis = 0, MarcasPagina18bis = 0;
  int AnoPagina20 = 0, Pagina20 = 0;
};

// The bounds of a fiscal year from 2009 to 2013; zeros for any other.
TLimitesModelo200 LimitesModelo200(int Ano);

// Rows of every table of the record.
constexpr int kFilasModelo200 = 60;

struct RegistroModelo200 {
  int Ejercicio = 0;  // the fiscal year the record was cleared for

  QString RutaInternet;
  int FechaDesde = 0;
  int FechaHasta = 0;
  int TipoEjercicio = 0;
  QString CNAE;
  QString NIF;
  QString Nombre;
  QString Telefono;
  TSerie200<QString> Marcas;
  int TipoBalance = 0;
  int TipoPyG = 0;
  double PersonalFijo = 0;
  double PersonalNoFijo = 0;
  bool Complementaria = false;
  QString Justificante;
  QString Secretario;
  QString NIFSecretario;
  int IRNR = 0;
  TSerie200<QString> NombreRepres, NIFRepres;
  TSerie200<int> FechaRepres;
  TSerie200<QString> NotariaRepres;

  int NumeroPaginas2 = 0;
  TSerie200<QString> Tabla1NIF, Tabla1FJ, Tabla1Repres, Tabla1Nombre, Tabla1Domicilio;
  TSerie200<int> Tabla1Provincia;
  TSerie200<QString> Tabla2NIF, Tabla2Nombre, Tabla2Provincia;
  TSerie200<double> Tabla2Nominal, Tabla2Porcentaje, Tabla2Libros, Tabla2Dividendos, Tabla2Correccion1,
      Tabla2Correccion2, Tabla2Correccion3, Tabla2Correccion4, Tabla2Capital, Tabla2Reservas, Tabla2Otras,
      Tabla2Resultado;
  TSerie200<QString> Tabla3NIF, Tabla3Repres, Tabla3FJ, Tabla3Nombre, Tabla3Provincia;
  TSerie200<double> Tabla3Nominal, Tabla3Porcentaje;
  double SumaParticipaciones = 0;
  double SumaParEspeciales = 0;

  TSerie200<double> ImportesPagina3, ImportesPagina4, ImportesPagina5, ImportesPagina6, ImportesPagina7,
      ImportesPagina8, ImportesPagina9, ImportesPagina10, ImportesPagina11, ImportesPagina12, ImportesPagina13;
  double TipoGravamen = 0;
  TSerie200<double> ImportesPagina14;
  bool HayPagina15 = false;
  TSerie200<double> ImportesPagina15, PorcentajesPagina15;
  bool HayPagina16 = false;
  TSerie200<double> ImportesPagina16;
  bool HayPagina17 = false;
  TSerie200<double> ImportesPagina17;
  bool HayPagina18 = false;
  TSerie200<double> ImportesPagina18;

  int NumeroPaginas19 = 0;
  TSerie200<QString> Tabla5Descripcion, Tabla5Nombre, Tabla5FJ, Tabla5Pais;
  TSerie200<double> Tabla5Importe;
  TSerie200<QString> Tabla6Tipo, Tabla6Nombre, Tabla6Pais;
  TSerie200<double> Tabla6Valor, Tabla6Porcentaje;
  int EstableciPagina19 = 0;
  TSerie200<QString> NIFPagina19_1, NIFPagina19_2;
  TSerie200<double> ImportesPagina19;

  int NumeroPaginas20 = 0;
  TSerie200<QString> Tabla4NIF, Tabla4Nombre, Tabla4FJ, Tabla4Vinculacion, Tabla4Pais;
  TSerie200<int> Tabla4Operacion;
  TSerie200<QString> Tabla4IP, Tabla4Metodo;
  TSerie200<double> Tabla4Importe;
  TSerie200<double> ImportesAnoPagina20, ImportesPagina20;

  bool HayPagina21 = false;
  QString TipoPagina21;
  int FechaPagina21 = 0;
  TSerie200<QString> NIFPagina21, TextoPagina21;
  TSerie200<double> ImportesPagina21;

  double PorcTransparente = 0;
  int NumeroPaginas22 = 0;
  bool HayPagina22 = false;
  TSerie200<double> ImportesPagina22;
  TSerie200<double> Tabla22_1Base;
  TSerie200<QString> Tabla22_1Nombre;
  TSerie200<double> Tabla22_1Porcentaje;
  TSerie200<double> Tabla22_2Base, Tabla22_2Porcentaje;
  TSerie200<QString> Tabla22_3NIF, Tabla22_3Repres, Tabla22_3FJ, Tabla22_3RX, Tabla22_3Nombre, Tabla22_3Provincia;
  TSerie200<double> Tabla22_3Base, Tabla22_3Porcentaje;

  TSerie200<double> ImportesPaginaDID;
  TSerie200<QString> LetrasPaginaDID;
  QString BancoIngreso;
  QString BancoDevolucion;

  bool operator==(const RegistroModelo200&) const = default;
};

// The thin types of each year, with the fields only that year has.
struct RegistroModelo200_2009 : RegistroModelo200 {
  int Administracion = 0;
  QString LocalidadRepres;
  int FechaRepresentante = 0;
  // In 2009 the province of table 22.3 is a number; the text array of the
  // other years stays empty.
  TSerie200<int> Tabla22_3Provincia;
  QString Localidad;
  int Fecha = 0;
  bool operator==(const RegistroModelo200_2009&) const = default;
};

struct RegistroModelo200_2010 : RegistroModelo200 {
  int Administracion = 0;
  QString LocalidadRepres;
  int FechaRepresentante = 0;
  QString Localidad;
  int Fecha = 0;
  bool operator==(const RegistroModelo200_2010&) const = default;
};

struct RegistroModelo200_2011 : RegistroModelo200 {
  QString Texto18_1;
  QString Texto18_2;
  bool operator==(const RegistroModelo200_2011&) const = default;
};

struct RegistroModelo200_2012 : RegistroModelo200 {
  QString NombreFichero;
  QString Texto18_1;
  QString Texto18_2;
  TSerie200<double> ImportesPagina18bis;
  bool operator==(const RegistroModelo200_2012&) const = default;
};

struct RegistroModelo200_2013 : RegistroModelo200 {
  QString NombreFichero;
  QString Texto18_1;
  QString Texto18_2;
  TSerie200<double> ImportesPagina18bis;
  TSerie200<QString> MarcasPagina18bis;
  bool operator==(const RegistroModelo200_2013&) const = default;
};

// Clear every text, number, array element and flag of the record, and set
// its year and the sizes of its arrays. No page switch is set, no count is
// 1, no mark is "0".
void InicializarModelo200_2009(RegistroModelo200_2009& Registro);
void InicializarModelo200_2010(RegistroModelo200_2010& Registro);
void InicializarModelo200_2011(RegistroModelo200_2011& Registro);
void InicializarModelo200_2012(RegistroModelo200_2012& Registro);
void InicializarModelo200_2013(RegistroModelo200_2013& Registro);

// The lines of each year's ".200" file (opening line, one line per page
// copy, closing line). A value that does not fit its field adds a refusal
// naming the field and the page, and the file must not be written; a
// missing developer's tax id leaves nine blanks and adds an error.
TFicheroModelo ConstruirFicheroModelo200_2009(const RegistroModelo200_2009& Registro,
                                              const TIdentificacionPrograma& Programa);
TFicheroModelo ConstruirFicheroModelo200_2010(const RegistroModelo200_2010& Registro,
                                              const TIdentificacionPrograma& Programa);
TFicheroModelo ConstruirFicheroModelo200_2011(const RegistroModelo200_2011& Registro,
                                              const TIdentificacionPrograma& Programa);
TFicheroModelo ConstruirFicheroModelo200_2012(const RegistroModelo200_2012& Registro,
                                              const TIdentificacionPrograma& Programa);
TFicheroModelo ConstruirFicheroModelo200_2013(const RegistroModelo200_2013& Registro,
                                              const TIdentificacionPrograma& Programa);

// The name of the year's file: in 2009 and 2010 the first 8 characters of
// the tax id (kind 2, 9 places) and ".200"; in 2011 the same 8 and
// "_2011.200"; from 2012 NombreFichero.
QString NombreFicheroModelo200_2009(const RegistroModelo200_2009& Registro);
QString NombreFicheroModelo200_2010(const RegistroModelo200_2010& Registro);
QString NombreFicheroModelo200_2011(const RegistroModelo200_2011& Registro);

// Writes the year's file under its name (a plain name) in RutaInternet, in
// ISO-8859-1 with CR LF after every line, with the developer's tax id of
// the installation's settings. True when the file was written. Refusals
// are shown and write nothing; a folder or name that cannot be written
// shows "Se ha producido un error en el acceso a la ruta". Errores, when
// given, receives the builder's errors.
bool GenerarFicheroModelo200_2009(const RegistroModelo200_2009& Registro, QStringList* Errores = nullptr);
bool GenerarFicheroModelo200_2010(const RegistroModelo200_2010& Registro, QStringList* Errores = nullptr);
bool GenerarFicheroModelo200_2011(const RegistroModelo200_2011& Registro, QStringList* Errores = nullptr);
bool GenerarFicheroModelo200_2012(const RegistroModelo200_2012& Registro, QStringList* Errores = nullptr);
bool GenerarFicheroModelo200_2013(const RegistroModelo200_2013& Registro, QStringList* Errores = nullptr);
