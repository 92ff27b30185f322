#pragma once
// The corporate-tax instalment, Modelo 202, in the layout from the third
// period of 2013: the periods the layout takes, the period proposed for a
// month, the instalment's day, the rate code and reduced mark taken from
// the company's corporate-tax characteristics, the payment mode proposed,
// and the box rules: the first block (a percentage of the last return's
// base), the adjustments of the taxable base, the second and third blocks
// (the period's own base at one or two rates) and the result. Every sum is
// rounded with RedondearImporte.

#include <QString>

// Boxes 1 to 42 (Casilla[n] is box n; boxes 10, 11, 12, 15, 35 and 41 do
// not exist and stay 0), the amount to pay and the zero-result mark.
struct TCasillas202 {
  double Casilla[43] = {};
  double ImporteIngreso = 0;
  bool Negativa = false;
};

// Box 3 := max(0, R(R(box 1 x 18 / 100) - box 2)).
void CalcularBloque1Modelo202(TCasillas202& c);
// Boxes 38, 39 and 13 from the adjustment boxes.
void CalcularAjustesModelo202(TCasillas202& c);
// Box 18 := R(R(box 16 x box 17 / 100) - box 40); box 29 := 100.
void CalcularBloque2Modelo202(TCasillas202& c);
// Boxes 23, 21 (17 when empty and box 20 is not), 24 (21 when empty and box
// 23 is not), 22, 25 and 26; box 29 := 100.
void CalcularBloque3Modelo202(TCasillas202& c);
// The result: box 34, box 32, ImporteIngreso and Negativa.
void CalculoModelo(TCasillas202& c);
// Steps 5 and 6 of the result only: box 34 from boxes 32 and 33.
void Casilla33SalidaconCambio(TCasillas202& c);

// The exits of the typed boxes: their block, then the result.
void Casilla1SalidaconCambio(TCasillas202& c);  // boxes 1, 2
void SalidaBloqueB(TCasillas202& c);            // 4-9, 36, 37
void SalidaBloque2(TCasillas202& c);            // 16, 17, 40
void SalidaBloque3(TCasillas202& c);            // 19, 20, 21, 24, 42

// The layout takes 2013 from its third period and every later year.
bool PeriodoModelo202Admitido(int Ejercicio, int Periodo);
inline constexpr const char* kPeriodoModelo202Rehusado1 =
    "No se puede generar el modelo correspondiente al periodo indicado";
inline constexpr const char* kPeriodoModelo202Rehusado2 = "El modelo está disponible a partir de 2013/3P";
// January to April 1, May to October 2, November and December 3.
int PeriodoPropuestoModelo202(int Mes);
// Y0420, Y1020 or Y1220 for periods 1, 2 and 3; 0 for any other.
int FechaPeriodoModelo202(int Ejercicio, int Periodo);
// The year of the corporate-tax return whose box C0599 is the base:
// Y - 2 for period 1, Y - 1 for periods 2 and 3.
int EjercicioBaseModelo202(int Ejercicio, int Periodo);

// The rate code (1 to 13; 0 none) and the reduced mark, from the
// characteristics padded with blanks to 60 characters: the first rule that
// finds "*" at its positions.
struct TGravamenModelo202 {
  int TipoGravamen = 5;
  bool Reducida = false;
};
TGravamenModelo202 GravamenModelo202(const QString& CaracteristicasSOC);

// The payment mode proposed (1 charge to account, 2 direct debit):
// ModalidadPagoAEAT less 1 when it is set, else 1 with a bank account,
// else 0 (the field is left as it is).
int FormaPagoPropuestaModelo202(int ModalidadPagoAEAT, const QString& IBANHacienda);

// The rate's text in the agency file and on the draft; empty for code 0.
QString GravamenFicheroModelo202(int Codigo);
QString GravamenBorradorModelo202(int Codigo);

// "EMP1_202_2015_2P.202"; "EMP1_C202_2015_2P.202" for a complementary one.
QString NombreFicheroModelo202(const QString& Empresa, bool Complementaria, int Ejercicio, int Periodo);

// The 32 elements of the writer's Casillas, by screen box: elements 1 to 9
// are boxes 1 to 9, element 10 box 13, element 11 box 14, then boxes 16,
// 18, 19, 20, 22, 23, 25, 26, 27, 28, 30, 31, 32, 33, 34, 36, 37, 38, 39, 40
// and 42. The writer's four Porcentajes are boxes 17, 21, 24 and 29.
inline constexpr int kCasillasFicheroModelo202[32] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  13, 14,
                                                      16, 18, 19, 20, 22, 23, 25, 26, 27, 28, 30,
                                                      31, 32, 33, 34, 36, 37, 38, 39, 40, 42};
inline constexpr int kPorcentajesFicheroModelo202[4] = {17, 21, 24, 29};
// The amount of the file: box 34 when it is not 0, else box 3.
double AIngresarFicheroModelo202(const TCasillas202& c);
