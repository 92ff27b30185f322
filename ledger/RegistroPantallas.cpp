#include "ledger/RegistroPantallas.h"

#include "controls/RegistroPantallas.h"
#include "ledger/chart/P01.h"
#include "ledger/chart/P02.h"
#include "ledger/chart/P03.h"
#include "ledger/chart/P04.h"
#include "ledger/chart/P05.h"
#include "ledger/entries/P06.h"
#include "ledger/invoices/P07H.h"
#include "ledger/invoices/P08H.h"
#include "ledger/books/P09.h"
#include "ledger/books/P10.h"
#include "ledger/entries/P117.h"
#include "ledger/chart/P12.h"
#include "ledger/assets/P14.h"
#include "ledger/assets/P95.h"
#include "ledger/chart/P15.h"
#include "ledger/entries/P122.h"
#include "ledger/chart/P152.h"
#include "ledger/chart/P153.h"
#include "ledger/chart/P154.h"
#include "ledger/chart/P16.h"
#include "ledger/chart/P17.h"
#include "ledger/entries/P25.h"
#include "ledger/entries/P171.h"
#include "ledger/entries/P172.h"
#include "ledger/entries/P174.h"
#include "ledger/entries/P175.h"
#include "ledger/entries/P30.h"
#include "ledger/chart/P31.h"
#include "ledger/books/P33.h"
#include "ledger/banking/P42.h"
#include "ledger/chart/P44.h"
#include "ledger/banking/P47.h"
#include "ledger/banking/P57.h"
#include "ledger/banking/P60.h"
#include "ledger/banking/P59.h"
#include "ledger/entries/P69.h"
#include "ledger/chart/P74.h"
#include "ledger/entries/P76.h"
#include "ledger/entries/P81.h"
#include "ledger/chart/P84.h"
#include "ledger/banking/P85.h"
#include "ledger/entries/P18.h"
#include "ledger/entries/P94.h"
#include "ledger/entries/P96.h"
#include "ledger/entries/P19.h"
#include "ledger/invoices/P193.h"
#include "ledger/invoices/P183.h"
#include "ledger/banking/P185.h"
#include "ledger/banking/P146.h"
#include "ledger/assets/P111.h"
#include "ledger/books/P107.h"
#include "ledger/books/P20.h"
#include "ledger/books/P21.h"
#include "ledger/books/P112.h"
#include "ledger/banking/P114.h"
#include "ledger/books/P22.h"
#include "ledger/books/P50.h"
#include "ledger/books/P68.h"
#include "ledger/books/P115.h"
#include "ledger/books/P109.h"
#include "ledger/books/P36.h"
#include "ledger/books/P90.h"
#include "ledger/closing/P27.h"
#include "ledger/closing/P28.h"
#include "ledger/closing/P29.h"
#include "ledger/closing/P77.h"
#include "ledger/books/P78.h"
#include "ledger/banking/P39.h"
#include "ledger/banking/P48.h"
#include "ledger/entries/P71.h"
#include "ledger/banking/P110.h"
#include "ledger/chart/P41.h"
#include "ledger/closing/P54.h"
#include "ledger/entries/P65.h"
#include "ledger/closing/P99.h"
#include "ledger/closing/P137.h"
#include "ledger/closing/P97.h"
#include "ledger/closing/P66.h"
#include "ledger/invoices/P86.h"
#include "ledger/invoices/P87.h"
#include "ledger/books/P132.h"
#include "ledger/books/P133.h"
#include "ledger/books/P118.h"
#include "ledger/books/P119.h"
#include "ledger/books/P13.h"
#include "ledger/books/P43.h"
#include "ledger/invoices/P180.h"
#include "ledger/closing/P56.h"
#include "ledger/closing/P58.h"
#include "ledger/closing/P79.h"
#include "ledger/closing/P89.h"
#include "ledger/closing/P101.h"

// One line per screen: Registro.Registrar(number, "TFnn", &CrearPantalla<TFnn>).
void RegistrarPantallasLedger(TRegistroPantallas& Registro) {
  // The scanning window of the scanned-document panels.
  InstalarDialogoEscaneo();
  Registro.Registrar(6, QStringLiteral("TF06"), &CrearPantalla<TF06>);
  Registro.Registrar(7, QStringLiteral("TF07H"), &CrearPantalla<TF07H>);
  Registro.Registrar(8, QStringLiteral("TF08H"), &CrearPantalla<TF08H>);
  Registro.Registrar(16, QStringLiteral("TF16"), &CrearPantalla<TF16>);
  Registro.Registrar(17, QStringLiteral("TF17"), &CrearPantalla<TF17>);
  Registro.Registrar(42, QStringLiteral("TF42"), &CrearPantalla<TF42>);
  Registro.Registrar(44, QStringLiteral("TF44"), &CrearPantalla<TF44>);
  Registro.Registrar(47, QStringLiteral("TF47"), &CrearPantalla<TF47>);
  Registro.Registrar(57, QStringLiteral("TF57"), &CrearPantalla<TF57>);
  Registro.Registrar(60, QStringLiteral("TF60"), &CrearPantalla<TF60>);
  Registro.Registrar(59, QStringLiteral("TF59"), &CrearPantalla<TF59>);
  Registro.Registrar(69, QStringLiteral("TF69"), &CrearPantalla<TF69>);
  Registro.Registrar(122, QStringLiteral("TF122"), &CrearPantalla<TF122>);
  Registro.Registrar(152, QStringLiteral("TF152"), &CrearPantalla<TF152>);
  Registro.Registrar(1, QStringLiteral("TF01"), &CrearPantalla<TF01>);
  Registro.Registrar(3, QStringLiteral("TF03"), &CrearPantalla<TF03>);
  Registro.Registrar(2, QStringLiteral("TF02"), &CrearPantalla<TF02>);
  Registro.Registrar(74, QStringLiteral("TF74"), &CrearPantalla<TF74>);
  Registro.Registrar(5, QStringLiteral("TF05"), &CrearPantalla<TF05>);
  Registro.Registrar(12, QStringLiteral("TF12"), &CrearPantalla<TF12>);
  Registro.Registrar(15, QStringLiteral("TF15"), &CrearPantalla<TF15>);
  Registro.Registrar(33, QStringLiteral("TF33"), &CrearPantalla<TF33>);
  Registro.Registrar(9, QStringLiteral("TF09"), &CrearPantalla<TF09>);
  Registro.Registrar(10, QStringLiteral("TF10"), &CrearPantalla<TF10>);
  Registro.Registrar(84, QStringLiteral("TF84"), &CrearPantalla<TF84>);
  Registro.Registrar(153, QStringLiteral("TF153"), &CrearPantalla<TF153>);
  Registro.Registrar(154, QStringLiteral("TF154"), &CrearPantalla<TF154>);
  Registro.Registrar(30, QStringLiteral("TF30"), &CrearPantalla<TF30>);
  Registro.Registrar(175, QStringLiteral("TF175"), &CrearPantalla<TF175>);
  Registro.Registrar(174, QStringLiteral("TF174"), &CrearPantalla<TF174>);
  Registro.Registrar(18, QStringLiteral("TF18"), &CrearPantalla<TF18>);
  Registro.Registrar(117, QStringLiteral("TF117"), &CrearPantalla<TF117>);
  Registro.Registrar(4, QStringLiteral("TF04"), &CrearPantalla<TF04>);
  Registro.Registrar(85, QStringLiteral("TF85"), &CrearPantalla<TF85>);
  Registro.Registrar(143, QStringLiteral("TF143"), &CrearPantalla<TF143>);
  Registro.Registrar(31, QStringLiteral("TF31"), &CrearPantalla<TF31>);
  Registro.Registrar(25, QStringLiteral("TF25"), &CrearPantalla<TF25>);
  Registro.Registrar(76, QStringLiteral("TF76"), &CrearPantalla<TF76>);
  Registro.Registrar(81, QStringLiteral("TF81"), &CrearPantalla<TF81>);
  Registro.Registrar(96, QStringLiteral("TF96"), &CrearPantalla<TF96>);
  Registro.Registrar(94, QStringLiteral("TF94"), &CrearPantalla<TF94>);
  Registro.Registrar(171, QStringLiteral("TF171"), &CrearPantalla<TF171>);
  Registro.Registrar(172, QStringLiteral("TF172"), &CrearPantalla<TF172>);
  Registro.Registrar(20, QStringLiteral("TF20"), &CrearPantalla<TF20>);
  Registro.Registrar(90, QStringLiteral("TF90"), &CrearPantalla<TF90>);
  Registro.Registrar(22, QStringLiteral("TF22"), &CrearPantalla<TF22>);
  Registro.Registrar(19, QStringLiteral("TF19"), &CrearPantalla<TF19>);
  Registro.Registrar(193, QStringLiteral("TF193"), &CrearPantalla<TF193>);
  Registro.Registrar(21, QStringLiteral("TF21"), &CrearPantalla<TF21>);
  Registro.Registrar(112, QStringLiteral("TF112"), &CrearPantalla<TF112>);
  Registro.Registrar(114, QStringLiteral("TF114"), &CrearPantalla<TF114>);
  Registro.Registrar(107, QStringLiteral("TF107"), &CrearPantalla<TF107>);
  Registro.Registrar(50, QStringLiteral("TF50"), &CrearPantalla<TF50>);
  Registro.Registrar(185, QStringLiteral("TF185"), &CrearPantalla<TF185>);
  Registro.Registrar(27, QStringLiteral("TF27"), &CrearPantalla<TF27>);
  Registro.Registrar(28, QStringLiteral("TF28"), &CrearPantalla<TF28>);
  Registro.Registrar(29, QStringLiteral("TF29"), &CrearPantalla<TF29>);
  Registro.Registrar(77, QStringLiteral("TF77"), &CrearPantalla<TF77>);
  Registro.Registrar(14, QStringLiteral("TF14"), &CrearPantalla<TF14>);
  Registro.Registrar(146, QStringLiteral("TF146"), &CrearPantalla<TF146>);
  Registro.Registrar(95, QStringLiteral("TF95"), &CrearPantalla<TF95>);
  Registro.Registrar(39, QStringLiteral("TF39"), &CrearPantalla<TF39>);
  Registro.Registrar(40, QStringLiteral("TF40"), &CrearPantalla<TF40>);
  Registro.Registrar(48, QStringLiteral("TF48"), &CrearPantalla<TF48>);
  Registro.Registrar(49, QStringLiteral("TF49"), &CrearPantalla<TF49>);
  Registro.Registrar(68, QStringLiteral("TF68"), &CrearPantalla<TF68>);
  Registro.Registrar(115, QStringLiteral("TF115"), &CrearPantalla<TF115>);
  Registro.Registrar(109, QStringLiteral("TF109"), &CrearPantalla<TF109>);
  Registro.Registrar(36, QStringLiteral("TF36"), &CrearPantalla<TF36>);
  Registro.Registrar(111, QStringLiteral("TF111"), &CrearPantalla<TF111>);
  Registro.Registrar(71, QStringLiteral("TF71"), &CrearPantalla<TF71>);
  Registro.Registrar(110, QStringLiteral("TF110"), &CrearPantalla<TF110>);
  Registro.Registrar(41, QStringLiteral("TF41"), &CrearPantalla<TF41>);
  Registro.Registrar(54, QStringLiteral("TF54"), &CrearPantalla<TF54>);
  Registro.Registrar(65, QStringLiteral("TF65"), &CrearPantalla<TF65>);
  Registro.Registrar(99, QStringLiteral("TF99"), &CrearPantalla<TF99>);
  Registro.Registrar(137, QStringLiteral("TF137"), &CrearPantalla<TF137>);
  Registro.Registrar(97, QStringLiteral("TF97"), &CrearPantalla<TF97>);
  Registro.Registrar(66, QStringLiteral("TF66"), &CrearPantalla<TF66>);
  Registro.Registrar(86, QStringLiteral("TF86"), &CrearPantalla<TF86>);
  Registro.Registrar(87, QStringLiteral("TF87"), &CrearPantalla<TF87>);
  Registro.Registrar(78, QStringLiteral("TF78"), &CrearPantalla<TF78>);
  Registro.Registrar(132, QStringLiteral("TF132"), &CrearPantalla<TF132>);
  Registro.Registrar(133, QStringLiteral("TF133"), &CrearPantalla<TF133>);
  Registro.Registrar(118, QStringLiteral("TF118"), &CrearPantalla<TF118>);
  Registro.Registrar(119, QStringLiteral("TF119"), &CrearPantalla<TF119>);
  Registro.Registrar(13, QStringLiteral("TF13"), &CrearPantalla<TF13>);
  Registro.Registrar(43, QStringLiteral("TF43"), &CrearPantalla<TF43>);
  Registro.Registrar(180, QStringLiteral("TF180"), &CrearPantalla<TF180>);
  Registro.Registrar(56, QStringLiteral("TF56"), &CrearPantalla<TF56>);
  Registro.Registrar(58, QStringLiteral("TF58"), &CrearPantalla<TF58>);
  Registro.Registrar(79, QStringLiteral("TF79"), &CrearPantalla<TF79>);
  Registro.Registrar(89, QStringLiteral("TF89"), &CrearPantalla<TF89>);
  Registro.Registrar(101, QStringLiteral("TF101"), &CrearPantalla<TF101>);
}
