#pragma once
// The year the closing tests close, on the open company: period EJ24 with
// its subaccounts (capital, result, goods with their change of stock,
// customer, bank, purchases, change of stock, sales), three entries
// (capital paid in, a purchase, a sale), the stock at the year's end and
// the automatic series "AU".

void PrepararEjercicioCierre();
