#pragma once
// The drafts of the self-assessments: the official form of the return
// reproduced page by page from the shipped definitions under
// ZIDUDU/MODELOS/<project>/, the return's values written over it, and
// produced Copias times by ModoImpresion. One record, one initialiser and
// one print routine per model. The initialiser sets numbers to 0, texts to
// empty, flags to false, ModoImpresion to miPantalla and Copias to 1; the
// print routine takes the record by value and leaves the caller's as it is.
// Arrays count from 1 unless said otherwise.

#include <QString>

#include "common/TiposBasicos.h"
#include "tax/data/ModosImpresion.h"

// Modelo 111 and its older quarterly form 110.
struct RegistroBorrador111 {
  int Ano = 0, Periodo = 0, Fecha = 0;
  bool Mensual = false;
  QString NIF, Nombre, Poblacion;
  TArreglo<int, 1, 10> Perceptores;
  TArreglo<double, 1, 10> Bases;
  TArreglo<double, 1, 10> Retenciones;
  double TotalRetenciones = 0, ADeducir = 0, AIngresar = 0;
  bool Complementaria = false;
  QString Justificante;
  bool Efectivo = false, AdeudoenCuenta = false;
  QString CCC;
  TModosImpresion ModoImpresion = miPantalla;
  int Copias = 1;
  QString eMail, Asunto, Mensaje;
  QString RutaGrabacion, FicheroGrabacion;
  bool NuevaVersion = false;  // the current form layout
};

struct RegistroBorrador115 {
  int Ano = 0, Periodo = 0, Fecha = 0;
  bool Mensual = false;
  int CodAdmin = 0;  // the agency's local office, five digits
  QString NIF, Nombre, Via, Domicilio, Numero, Escalera, Piso, Puerta, Telefono, Poblacion, Provincia;
  int Postal = 0;
  int Perceptores = 0;
  double Base = 0, Retenciones = 0, ADeducir = 0, AIngresar = 0;
  bool Complementaria = false;
  QString Justificante;
  bool Efectivo = false, AdeudoenCuenta = false;
  QString CCC;
  TModosImpresion ModoImpresion = miPantalla;
  int Copias = 1;
  QString eMail, Asunto, Mensaje, RutaGrabacion, FicheroGrabacion;
};

struct RegistroBorrador123 {
  int Ano = 0, Periodo = 0, Fecha = 0;
  QString NIF, Nombre, Poblacion;
  int Perceptores = 0;
  double Base = 0, Retencion = 0, Ingresos = 0, Regularizacion = 0, TotalRetenciones = 0, ADeducir = 0,
         AIngresar = 0;
  bool Complementaria = false;
  QString Justificante;
  bool Efectivo = false, AdeudoenCuenta = false, Mensual = false;
  QString CCC;
  TModosImpresion ModoImpresion = miPantalla;
  int Copias = 1;
  QString eMail, Asunto, Mensaje, RutaGrabacion, FicheroGrabacion;
  bool NuevaVersion = false;
};

struct RegistroBorrador130 {
  int Ano = 0, Periodo = 0, Fecha = 0;
  QString NIF, Nombre;
  TArreglo<double, 1, 19> Casilla;
  double AIngresar = 0;
  bool Negativa = false, ADeducir = false, Complementaria = false;
  QString Justificante;
  bool AdeudoenCuenta = false;
  QString CCC;
  TModosImpresion ModoImpresion = miPantalla;
  int Copias = 1;
  QString eMail, Asunto, Mensaje;
};

struct RegistroBorrador202 {
  int Ano = 0, Periodo = 0;
  int FechaEmision = 0, FechaInicio = 0;
  bool GranEmpresa = false;
  QString NIF, Nombre, CNAE, NRC, Gravamen;
  TArreglo<double, 1, 42> Casillas;
  TArreglo<QString, 0, 8> Marcas;  // "*" marks a box
  double AIngresar = 0;
  bool Complementaria = false;
  QString Justificante;
  bool AdeudoenCuenta = false, Domiciliacion = false;
  QString CCC;
  bool Negativa = false;
  TModosImpresion ModoImpresion = miPantalla;
  int Copias = 1;
  QString eMail, Asunto, Mensaje;
};

// Modelo 303 up to 2013.
struct RegistroBorrador303 {
  int Ano = 0, Periodo = 0, Fecha = 0;
  QString NIF, Nombre, Poblacion;
  TArreglo<double, 1, 48> Casillas;
  double ACompensar = 0, AIngresar = 0, ADevolver = 0;
  bool SinActividad = false, RegDevolucion = false, Complementaria = false;
  QString Justificante;
  bool AdeudoenCuenta = false;
  QString CCC, CCCDevolver;
  TModosImpresion ModoImpresion = miPantalla;
  int Copias = 1;
  QString eMail, Asunto, Mensaje;
  bool Mensual = false;
};

// Modelo 303 from 2014.
struct RegistroBorrador303_2014 {
  int Ano = 0, Periodo = 0;
  QString NIF, Nombre;
  TArreglo<bool, 1, 17> Marcas;
  TArreglo<double, 1, 88> Casillas;
  // Per activity under the simplified regime (1 to 6), its 33 amounts.
  TArreglo<TArreglo<double, 1, 33>, 1, 6> ImpModulos;
  TArreglo<QString, 1, 6> Epigrafes;
  TArreglo<int, 1, 6> Codigos;
  TArreglo<QString, 1, 6> Actividades, Claves, EpigrafesAc;
  int NumActividades = 0;
  int FechaConcurso = 0;
  double ACompensar = 0, AIngresar = 0, ADevolver = 0;
  bool SinActividad = false, Complementaria = false;
  QString Justificante;
  int FormaPago = 0;
  QString IBAN;
  TModosImpresion ModoImpresion = miPantalla;
  int Copias = 1;
  QString eMail, Asunto, Mensaje;
  bool Mensual = false;
};

void InicializarBorrador111(RegistroBorrador111& Registro);
void ImprimirBorrador111(RegistroBorrador111 Registro);
void InicializarBorrador115(RegistroBorrador115& Registro);
void ImprimirBorrador115(RegistroBorrador115 Registro);
void InicializarBorrador123(RegistroBorrador123& Registro);
void ImprimirBorrador123(RegistroBorrador123 Registro);
void InicializarBorrador130(RegistroBorrador130& Registro);
void ImprimirBorrador130(RegistroBorrador130 Registro);
void InicializarBorrador202(RegistroBorrador202& Registro);
void ImprimirBorrador202(RegistroBorrador202 Registro);
void InicializarBorrador303(RegistroBorrador303& Registro);
void ImprimirBorrador303(RegistroBorrador303 Registro);
void InicializarBorrador303_2014(RegistroBorrador303_2014& Registro);
void ImprimirBorrador303_2014(RegistroBorrador303_2014 Registro);
